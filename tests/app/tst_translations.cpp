// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in every language it ships: each .ts file translates every text the
// sources mark, each translated text fits its control at the designed geometry, no
// visible text escapes translation, the circuit windows read left to right under Arabic,
// and the user's language list picks the right one.

#include "app/startup.h"
#include "app/translation.h"
#include "screenreader/keyboardhelp.h"
#include "windows/binmult.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"
#include "windows/storedlayout.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

const QStringList Languages =
    QString::fromLatin1(BINMULT_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);

void removeTranslations() {
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// Every text a person can see or hear in and around a window, with where it is.
QList<std::pair<QString, QString>> visibleTexts(QWidget *window) {
    QList<std::pair<QString, QString>> texts;
    const auto add = [&](const QObject *owner, const char *what, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.append({owner->objectName() + QLatin1Char('.') + QLatin1String(what), text});
    };
    add(window, "windowTitle", window->windowTitle());
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets) {
        // Asked as hovering asks: some tooltips are written only then.
        if (!widget->isWindow()) {
            QHelpEvent help(QEvent::ToolTip, widget->rect().center(),
                            widget->mapToGlobal(widget->rect().center()));
            QCoreApplication::sendEvent(widget, &help);
            QToolTip::hideText();
        }
        add(widget, "toolTip", widget->toolTip());
        add(widget, "accessibleName", widget->accessibleName());
        add(widget, "accessibleDescription", widget->accessibleDescription());
        for (const QAction *action : widget->actions()) {
            add(widget, "action", action->text());
            add(widget, "actionToolTip", action->toolTip());
        }
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(widget, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(widget, "text", button->text());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            add(widget, "text", edit->text());
        if (auto *memo = qobject_cast<QPlainTextEdit *>(widget))
            add(widget, "text", memo->toPlainText());
        if (auto *menu = qobject_cast<QMenu *>(widget))
            add(widget, "title", menu->title());
        if (auto *grid = qobject_cast<QTableWidget *>(widget))
            for (int row = 0; row < grid->rowCount(); ++row)
                for (int column = 0; column < grid->columnCount(); ++column)
                    if (const QTableWidgetItem *cell = grid->item(row, column)) {
                        add(widget, "cell", cell->text());
                        add(widget, "cellAccessible",
                            cell->data(Qt::AccessibleTextRole).toString());
                        add(widget, "cellToolTip", cell->toolTip());
                    }
    }
    return texts;
}

// The controls a label's drawn text runs into: any other control beside it that does not
// hold it (as the schematic's frame holds everything drawn on it).
QStringList overlaps(const QLabel *label) {
    const QFontMetrics metrics(label->font());
    const QSize text(metrics.horizontalAdvance(label->text()), metrics.height());
    const QRect drawn =
        QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->geometry())
            .adjusted(-4, 0, 4, 0); // a few pixels clear, so the text does not touch a wire
    QStringList hit;
    for (const QWidget *other :
         label->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (other != label && other->isVisible() && drawn.intersects(other->geometry()) &&
            !other->geometry().contains(label->geometry()))
            hit << other->objectName();
    return hit;
}

QList<QWidget *> allWindows() {
    return {fBinMult, fBinMult22, fBinMult42, fBinMult43};
}

// Opens a message box by open, hands it to look, and closes it again.
void withMessageBox(const std::function<void()> &open,
                    const std::function<void(QMessageBox *)> &look) {
    QTimer::singleShot(0, [look] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        look(box);
        box->accept();
    });
    open();
}

// Runs open and answers each dialog that comes up meanwhile, as a user would: a file dialog
// takes the next of names (cancelled when none is left), a message box is handed to look
// and then answered No when it asks, OK otherwise.
void answerDialogs(const std::function<void()> &open, QStringList names,
                   const std::function<void(QMessageBox *)> &look) {
    QPointer<QWidget> answered;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (modal == answered) {
            // A dialog that did not take its answer fails the test rather than hang it.
            qWarning() << "no answer taken by" << modal->windowTitle();
            QMetaObject::invokeMethod(modal, "reject");
            return;
        }
        answered = modal;
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            if (names.isEmpty()) {
                files->reject();
                return;
            }
            // Typed into the name field, as a user does: selectFile may still wait for the
            // folder's listing.
            files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))
                ->setText(names.takeFirst());
            static_cast<QDialog *>(files)->accept(); // the dialog checks the name first
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            look(box);
            if (QAbstractButton *no = box->button(QMessageBox::No))
                no->click();
            else
                box->accept();
        }
    });
    poll.start();
    open();
}

// The window's command with that text in the language installed.
QAction *command(QWidget *window, const char *context, const char *text) {
    const QString shown = QCoreApplication::translate(context, text);
    for (QAction *action : screenreader::commands(window))
        if (action->text() == shown)
            return action;
    qWarning("no command %s", text);
    return nullptr;
}

// Every message box the program can show, each opened as a user opens it, into files and
// folders of files.path(): saving a picture refused for its suffix, its folder and its
// length, the question before replacing a file, an exercise file with every fault in it
// and one with none, and the table's and the exercise summary's CSV into a missing folder.
void openEveryMessageBox(const QTemporaryDir &files,
                         const std::function<void(QMessageBox *)> &look) {
    const auto path = [&](const QString &name) { return files.filePath(name); };
    QAction *save = nullptr;
    for (QAction *action : fBinMult22->actions())
        if (action->shortcut() == QKeySequence(QKeySequence::Save))
            save = action;
    const auto saveAs = [&](const QString &name) {
        answerDialogs([save] { save->trigger(); }, {path(name)}, look);
    };
    saveAs(QStringLiteral("picture.xyz"));
    saveAs(QStringLiteral("missing/picture.png"));
    // Short enough in characters for the dialog, too long in bytes for the file system.
    saveAs(QString(150, QChar(0xe9)) + QLatin1String(".png"));
    saveAs(QStringLiteral("old.png")); // asks, answered No, then cancelled

    QAction *load = command(fBinMult22, "ExerciseMode", "Load exercises…");
    const auto loadExercises = [&](const QString &name) {
        answerDialogs([load] { load->trigger(); }, {path(name)}, look);
    };
    loadExercises(QStringLiteral("faulty.txt"));
    loadExercises(QStringLiteral("empty.txt"));

    command(fBinMult22, "InputTable", "Every input")->trigger();
    auto *saveTable = fBinMult22->findChild<QAbstractButton *>(QStringLiteral("everyInputSave"));
    answerDialogs([saveTable] { saveTable->click(); }, {path(QStringLiteral("missing/t.csv"))},
                  look);
    command(fBinMult22, "InputTable", "Every input")->trigger();

    // The summary of a set of exercises, ended at once, saved into a missing folder.
    command(fBinMult22, "ExerciseMode", "Exercise")->trigger();
    command(fBinMult22, "ExerciseMode", "End the exercises")->trigger();
    auto *summary = fBinMult22->findChild<QDialog *>(QStringLiteral("exerciseSummary"));
    QVERIFY(summary);
    const QString saveText = QCoreApplication::translate("SummaryDialog", "Save as CSV…");
    for (QAbstractButton *button : summary->findChildren<QAbstractButton *>())
        if (button->text() == saveText)
            answerDialogs([button] { button->click(); }, {path(QStringLiteral("missing/s.csv"))},
                          look);
    summary->reject();
}

// The files the message boxes are opened on.
void writeDialogFiles(const QTemporaryDir &files) {
    const auto write = [&](const char *name, const QByteArray &text) {
        QFile file(files.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("old.png", "an old picture");
    // Every fault a line can have, in the 2x2 window.
    write("faulty.txt", QByteArray(201, 'x') + "\nproduct five 1\nproduct 9 1\nproduct 1\n"
                                               "switches 99\nwire A5*B0 1 1\ndelay C9 1 1\n"
                                               "multiply 1 2\n");
    write("empty.txt", "# nothing to do\n");
}

// What a message box shows, as a user reads it: its title, each line of its text and of its
// informative text, and its buttons.
QStringList boxLines(const QMessageBox *box) {
    QStringList lines{box->windowTitle()};
    lines += box->text().split(QLatin1Char('\n'));
    if (!box->informativeText().isEmpty())
        lines += box->informativeText().split(QLatin1Char('\n'));
    for (const QAbstractButton *button : box->buttons())
        lines << button->text().remove(QLatin1Char('&'));
    return lines;
}

// A message box's labels that do not show their whole text, and the box beyond its screen.
QStringList unfitting(const QMessageBox *box) {
    QStringList cut;
    if (!box->screen()->availableGeometry().contains(box->frameGeometry()))
        cut << box->windowTitle() + QStringLiteral(": beyond the screen");
    for (const QLabel *label : box->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty() &&
            (label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                               : label->sizeHint().width() > label->width()))
            cut << box->windowTitle() + QStringLiteral(": ") + label->text();
    return cut;
}

// The dialogs the program shows beside its windows, as a user reads them: the About box, F1
// in every window and every message box, each its title, each line of its text and its
// buttons. What does not fit goes to unfit.
QList<QStringList> dialogLines(const QTemporaryDir &files, QStringList *unfit = nullptr) {
    QList<QStringList> dialogs;
    const auto read = [&](QMessageBox *box) {
        dialogs << boxLines(box);
        if (unfit)
            *unfit += unfitting(box);
    };
    withMessageBox([] { fBinMult->mHelpAboutClick(); }, read);
    for (QWidget *window : allWindows())
        for (QAction *action : window->actions())
            if (action->shortcut() == QKeySequence(QKeySequence::HelpContents))
                withMessageBox([action] { action->trigger(); }, read);
    openEveryMessageBox(files, read);
    return dialogs;
}

// Every translation in a .ts file that is its source again, as "context: source"; a
// counted text counts when any of its forms is.
QStringList untranslatedInFile(const QString &fileName) {
    QStringList same;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + fileName};
    QXmlStreamReader ts(&file);
    QString context, source;
    while (!ts.atEnd()) {
        ts.readNext();
        if (!ts.isStartElement())
            continue;
        if (ts.name() == QLatin1String("name"))
            context = ts.readElementText();
        else if (ts.name() == QLatin1String("source"))
            source = ts.readElementText();
        else if (ts.name() == QLatin1String("translation") &&
                 ts.attributes().value(QLatin1String("type")).isEmpty()) {
            QStringList forms;
            while (ts.readNext() != QXmlStreamReader::EndElement ||
                   ts.name() != QLatin1String("translation")) {
                if (ts.isCharacters() && forms.isEmpty())
                    forms << ts.text().toString();
                if (ts.isStartElement() && ts.name() == QLatin1String("numerusform"))
                    forms << ts.readElementText();
            }
            if (forms.size() > 1)
                forms.removeFirst(); // the white space before the first form
            if (forms.contains(source))
                same << context + QStringLiteral(": ") + source;
        }
    }
    return same;
}

// Every text turned into a longer accented form, "Close" into "[Çļöšê~~]": an English
// word left over is a text nobody marked for translation.
class PseudoTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    static QString accented(const QString &text) {
        // A file dialog's filter keeps its pattern last and as it is: "PNG image (*.png)".
        static const QRegularExpression filter(QStringLiteral("^(.+)( \\(\\*[^)]*\\))$"));
        if (const QRegularExpressionMatch match = filter.match(text); match.hasMatch())
            return accented(match.captured(1)) + match.captured(2);
        static const QString plain =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
        static const QString marked =
            QStringLiteral("åƀçđêƒĝĥîĵķļɱñöþǫŕšŧûṽŵẋýžÅƁÇĐÊƑĜĤÎĴĶĻṀÑÖÞǪŔŠŦÛṼŴẊÝŽ");
        QString result;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // Placeholders stay as they are: "%1".
            if (c == QLatin1Char('%') && i + 1 < text.size() && text[i + 1].isDigit()) {
                result += c;
                continue;
            }
            const qsizetype at = plain.indexOf(c);
            result += at < 0 ? c : marked[at];
        }
        return QLatin1Char('[') + result + QStringLiteral("~~]");
    }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *,
                      int) const override {
        // Qt's own direction marker must stay a direction.
        if (qstrcmp(context, "QGuiApplication") == 0)
            return {};
        return accented(QString::fromUtf8(sourceText));
    }
};

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;
    QTemporaryDir settings;
    QTemporaryDir dialogFiles; // what the message boxes are opened on

    void open(const std::function<void()> &install) {
        windows.reset();
        removeTranslations();
        install();
        windows = std::make_unique<ApplicationWindows>();
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // Every action is triggered here, the levels view's too: what that remembers stays
        // out of the other tests running beside this one.
        QVERIFY(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        QCOMPARE(Languages.size(), 5);
        setUpApplication();
        writeDialogFiles(dialogFiles);
    }
    void cleanup() {
        windows.reset();
        removeTranslations();
        // Back to following the language, as at start.
        QApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
    }

    void languages_data() {
        QTest::addColumn<QString>("language");
        for (const QString &language : Languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // lupdate over the sources finds nothing new, nothing gone and nothing unfinished; each
    // translation keeps the placeholders and, in a memo, the lines of its source.
    void everyMarkedTextIsTranslated_data() { languages_data(); }
    void everyMarkedTextIsTranslated() {
        QFETCH(QString, language);
        const QString committed =
            QStringLiteral(BINMULT_SOURCE_DIR "/translations/binmult_%1.ts").arg(language);
        QTemporaryDir folder;
        const QString updated = folder.filePath(QStringLiteral("updated.ts"));
        QVERIFY(QFile::copy(committed, updated));
        QFile::setPermissions(updated, QFile::ReadOwner | QFile::WriteOwner);
        QProcess lupdate;
        lupdate.start(QStringLiteral(BINMULT_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-no-obsolete"),
                       QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral("@" BINMULT_TRANSLATION_SOURCES), QStringLiteral("-ts"),
                       updated});
        QVERIFY(lupdate.waitForFinished(60000));
        QCOMPARE(lupdate.exitCode(), 0);

        const auto read = [](const QString &fileName) {
            QList<std::tuple<QString, QString, QString>> messages; // source, translation, type
            QFile file(fileName);
            if (!file.open(QIODevice::ReadOnly))
                return messages;
            QXmlStreamReader ts(&file);
            QString source;
            while (ts.readNextStartElement() || !ts.atEnd()) {
                if (!ts.isStartElement())
                    continue;
                if (ts.name() == QLatin1String("source")) {
                    source = ts.readElementText();
                } else if (ts.name() == QLatin1String("translation")) {
                    // A counted text: each of its forms is a translation of its own.
                    const QString type = ts.attributes().value(QLatin1String("type")).toString();
                    QString text;
                    bool counted = false;
                    while (ts.readNext() != QXmlStreamReader::EndElement ||
                           ts.name() != QLatin1String("translation")) {
                        if (ts.isCharacters())
                            text += ts.text();
                        if (ts.isStartElement() && ts.name() == QLatin1String("numerusform")) {
                            counted = true;
                            messages.append({source, ts.readElementText(), type});
                        }
                    }
                    if (!counted)
                        messages.append({source, text, type});
                }
            }
            return messages;
        };
        const auto before = read(committed);
        const auto after = read(updated);
        QVERIFY(!after.isEmpty());
        QStringList wrong;
        for (const auto &[source, translation, type] : after) {
            if (!type.isEmpty() || translation.isEmpty()) {
                wrong << QStringLiteral("%1: \"%2\"").arg(type.isEmpty() ? "empty" : type, source);
                continue;
            }
            static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
            QStringList wanted, given;
            for (const auto &match : placeholder.globalMatch(source))
                wanted << match.captured();
            for (const auto &match : placeholder.globalMatch(translation))
                given << match.captured();
            wanted.sort();
            given.sort();
            if (wanted != given)
                wrong << QStringLiteral("placeholders: \"%1\"").arg(source);
            if (source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n')))
                wrong << QStringLiteral("lines: \"%1\"").arg(source);
            // A memo's title is underlined with "=" as long as the title.
            const QStringList lines = translation.split(QLatin1Char('\n'));
            if (source.section(QLatin1Char('\n'), 1, 1).startsWith(QLatin1String("===")) &&
                (lines.size() < 2 || lines[1] != QString(lines[0].size(), QLatin1Char('='))))
                wrong << QStringLiteral("underline: \"%1\"").arg(lines.value(0));
        }
        QCOMPARE(wrong.join(QLatin1String("\n")), QString());
        // Nothing in the committed file that the sources no longer have.
        QCOMPARE(after.size(), before.size());
    }

    // Under each language: the windows are translated, and every text fits its control at
    // the designed geometry, judged as the layout fits it.
    void everyTranslatedTextFits_data() {
        languages_data();
        QTest::newRow("en") << QStringLiteral("en");
    }
    void everyTranslatedTextFits() {
        QFETCH(QString, language);
        const bool english = language == QLatin1String("en");
        open([&] {
            QCOMPARE(installTranslations({language}),
                     english ? QString() : QLocale(language).name());
        });
        QCOMPARE(fBinMult->windowTitle() == QLatin1String("Binary multipliers"), english);
        QCOMPARE(fBinMult22->btClose->text() == QLatin1String("Close"), english);
        QStringList wrong;
        for (QWidget *window : allWindows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            for (QWidget *child : window->findChildren<QWidget *>()) {
                if (!child->isVisible())
                    continue;
                if (!textFits(child))
                    wrong << window->objectName() + QLatin1Char('.') + child->objectName();
                // The supply's labels end their wires by design.
                static const QStringList supply = {QStringLiteral("+Vs"), QStringLiteral("0V")};
                if (auto *label = qobject_cast<QLabel *>(child);
                    label && !label->text().isEmpty() && !supply.contains(label->text()))
                    if (const QStringList hit = overlaps(label); !hit.isEmpty())
                        wrong << QStringLiteral("%1 runs into %2")
                                     .arg(label->objectName(), hit.join(QLatin1Char(' ')));
            }
            if (auto *main = qobject_cast<QMainWindow *>(window))
                QCOMPARE(main->centralWidget()->size(), QSize(1183, 573));
            window->hide();
        }
        QCOMPARE(wrong.join(QLatin1String(", ")), QString());
        QCOMPARE(fBinMult22->size(), QSize(1373, 690));
    }

    // Under Arabic the main window mirrors as Qt does; the circuit windows, their grids
    // and the 4x3 edits still read left to right.
    void arabicCircuitReadsLeftToRight() {
        open([] {
            QVERIFY(installTranslations({QStringLiteral("ar")}).startsWith(QLatin1String("ar")));
        });
        QCOMPARE(QApplication::layoutDirection(), Qt::RightToLeft);
        QCOMPARE(fBinMult->layoutDirection(), Qt::RightToLeft);
        for (QWidget *window :
             {static_cast<QWidget *>(fBinMult22), static_cast<QWidget *>(fBinMult42),
              static_cast<QWidget *>(fBinMult43)}) {
            QVERIFY(window->isLeftToRight());
            // The menus it opens mirror with the language, as every menu does.
            for (QWidget *child : window->findChildren<QWidget *>())
                QVERIFY2(child->isLeftToRight() || qobject_cast<QMenu *>(child),
                         qPrintable(child->objectName()));
        }
        QTableWidget *grid = fBinMult22->sgMult;
        fBinMult22->show();
        QVERIFY(QTest::qWaitForWindowExposed(fBinMult22));
        QVERIFY(grid->visualItemRect(grid->item(0, 1)).x() <
                grid->visualItemRect(grid->item(0, 2)).x());
        fBinMult22->hide();
    }

    // Every text shown, in the windows, their menus and context menus and the About box,
    // went through translation.
    void noVisibleTextIsLeftInEnglish() {
        open([] { QCoreApplication::installTranslator(new PseudoTranslator(qApp)); });
        static const QRegularExpression english(QStringLiteral("[A-Za-z]{2,}"));
        // The supply's symbol, like "0V", is no word.
        static const QStringList symbols = {QStringLiteral("+Vs")};
        QStringList wrong;
        const auto check = [&](const QList<std::pair<QString, QString>> &texts) {
            for (const auto &[where, text] : texts)
                if (english.match(text).hasMatch() && !symbols.contains(text))
                    wrong << QStringLiteral("%1: \"%2\"").arg(where, text);
        };
        for (QWidget *window : allWindows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            // The descriptions that follow the state, after a switch is closed.
            if (auto *circuit = qobject_cast<CircuitWindow *>(window))
                emit circuit->Switches.first().Image->clicked();
            check(visibleTexts(window));
            window->hide();
        }
        for (QAction *menu : fBinMult->menuBar()->actions()) {
            check({{QStringLiteral("menu"), menu->text()}});
            for (QAction *item : menu->menu()->actions())
                check({{QStringLiteral("menu item"), item->text()}});
        }
        const auto lookInside = [&](QMessageBox *box) { check(visibleTexts(box)); };
        withMessageBox([] { fBinMult->mHelpAboutClick(); }, lookInside);
        // The keyboard help of every window, on F1.
        int helps = 0;
        for (QWidget *window : allWindows())
            for (QAction *action : window->actions())
                if (action->shortcut() == QKeySequence(QKeySequence::HelpContents)) {
                    withMessageBox([action] { action->trigger(); }, lookInside);
                    ++helps;
                }
        QCOMPARE(helps, 4);
        // The message boxes, less what is no text of the program's: the files' names and
        // suffixes, the words quoted from an exercise file and what the system says.
        QSaveFile missing(dialogFiles.filePath(QStringLiteral("missing/t.csv")));
        QVERIFY(!missing.open(QIODevice::WriteOnly));
        const QRegularExpression notOurs(
            QRegularExpression::escape(QDir::toNativeSeparators(dialogFiles.path())) +
            QStringLiteral("\\S*|\\.[a-z]{2,4}\\b|\"[^\"]*\"|") +
            QRegularExpression::escape(missing.errorString()));
        int boxes = 0;
        openEveryMessageBox(dialogFiles, [&](QMessageBox *box) {
            ++boxes;
            for (const QString &line : boxLines(box))
                check({{QStringLiteral("message box"), QString(line).remove(notOurs)}});
        });
        QCOMPARE(boxes, 8);
        QCOMPARE(wrong.join(QLatin1String("\n")), QString());
        QVERIFY(fBinMult->windowTitle().startsWith(QLatin1Char('[')));
    }

    // The About box and F1 in every window read in the language as a user sees them: the
    // title, every line and the buttons differ from English, but for the program's name.
    void dialogsAreTranslated_data() { languages_data(); }
    void dialogsAreTranslated() {
        QFETCH(QString, language);
        open([] {});
        const QList<QStringList> english = dialogLines(dialogFiles);
        open([&] { QVERIFY(!installTranslations({language}).isEmpty()); });
        QStringList unfit;
        const QList<QStringList> shown = dialogLines(dialogFiles, &unfit);
        // About, four F1s, four picture saves, two exercise files and two CSVs.
        QCOMPARE(shown.size(), 13);
        QCOMPARE(english.size(), shown.size());
        // What every language writes alike.
        static const QStringList alike = {QStringLiteral("OK"), QStringLiteral("Pelmora"),
                                          QStringLiteral("No")}; // Spanish
        QStringList wrong;
        for (qsizetype dialog = 0; dialog < shown.size(); ++dialog) {
            QCOMPARE(shown[dialog].size(), english[dialog].size());
            for (qsizetype line = 0; line < shown[dialog].size(); ++line)
                if (const QString &text = shown[dialog][line]; !text.trimmed().isEmpty() &&
                                                               text == english[dialog][line] &&
                                                               !alike.contains(text))
                    wrong << QStringLiteral("%1, line %2: \"%3\"")
                                 .arg(shown[dialog].first())
                                 .arg(line)
                                 .arg(text);
        }
        QCOMPARE(wrong.join(QLatin1String("\n")), QString());
        QCOMPARE(unfit.join(QLatin1String("\n")), QString());
    }

    // A translation that is its source again is a text left in English, unless it is one
    // of those that every language writes alike: symbols, names, formats.
    void noTranslationIsItsSource_data() { languages_data(); }
    void noTranslationIsItsSource() {
        QFETCH(QString, language);
        // Formats and symbols, in every language: the operands' letters are names too.
        static const QStringList symbols = {
            QStringLiteral("%1: %2"), QStringLiteral("%1 = %2"),     QStringLiteral("%1: %2."),
            QStringLiteral(" Hex "),  QStringLiteral(" Dec "),       QStringLiteral("A"),
            QStringLiteral("B"),      QStringLiteral("C"),           QStringLiteral("&A:"),
            QStringLiteral("&B:"),    QStringLiteral("%1 \u00d7 %2")};
        // Words a language writes as English does.
        static const QHash<QString, QStringList> words = {
            {QStringLiteral("Bit %1"),
             {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
              QStringLiteral("pt_BR")}},
            {QStringLiteral("Hexadecimal"), {QStringLiteral("es"), QStringLiteral("pt_BR")}},
            {QStringLiteral("hexadecimal"), {QStringLiteral("es"), QStringLiteral("pt_BR")}},
            {QStringLiteral("Decimal"), {QStringLiteral("es"), QStringLiteral("pt_BR")}},
            {QStringLiteral("Multiplication."), {QStringLiteral("fr")}},
            {QStringLiteral("Circuit"), {QStringLiteral("fr")}},
            {QStringLiteral("Operand %1"), {QStringLiteral("de")}},
            {QStringLiteral("Signal"), {QStringLiteral("de"), QStringLiteral("fr")}},
            // A file name, kept in the letters every file system and mail program takes.
            {QStringLiteral("every-input.csv"), {QStringLiteral("ar")}},
            {QStringLiteral("exercises.csv"), {QStringLiteral("ar")}}};
        QStringList wrong;
        for (const QString &text : untranslatedInFile(
                 QStringLiteral(BINMULT_SOURCE_DIR "/translations/binmult_%1.ts").arg(language)))
            if (const QString source = text.section(QStringLiteral(": "), 1);
                !symbols.contains(source) && !words.value(source).contains(language))
                wrong << text;
        QCOMPARE(wrong.join(QLatin1String("\n")), QString());
    }

    // Each counted text takes the form its number needs in each language, English
    // included: "1 gate delay", "2 gate delays"; Arabic has six forms.
    void countedTextsTakeTheirForms_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("forms");     // of the gate delays
        QTest::addColumn<int>("byteForms"); // of the bytes in a file name
        QTest::newRow("en") << QStringLiteral("en") << 2 << 2;
        QTest::newRow("de") << QStringLiteral("de") << 2 << 2;
        QTest::newRow("fr") << QStringLiteral("fr") << 1 << 2; // "temps" is both
        QTest::newRow("es") << QStringLiteral("es") << 2 << 2;
        QTest::newRow("pt_BR") << QStringLiteral("pt_BR") << 2 << 2;
        QTest::newRow("ar") << QStringLiteral("ar") << 6 << 6;
    }
    void countedTextsTakeTheirForms() {
        QFETCH(QString, language);
        QFETCH(int, forms);
        QFETCH(int, byteForms);
        installTranslations({language});
        // Arabic's forms: zero, one, two, a few (3 to 10), many (11 to 99), other.
        const QList<int> counts = {0, 1, 2, 3, 11, 100};
        const struct {
            const char *context, *source;
            int forms;
        } counted[] = {
            {"StateTexts", "settled after %n gate delays in the last change", forms},
            {"StateTexts", "%1 settles after at most %n gate delays", forms},
            {"WindowPicture",
             "The name is too long: a file name may have at most %n bytes, this one has %1.",
             byteForms}};
        for (const auto &[context, source, expectedForms] : counted) {
            QSet<QString> seen;
            for (int n : counts) {
                const QString text = QCoreApplication::translate(context, source, nullptr, n);
                QVERIFY2(text.contains(QString::number(n)) || text.contains(QLocale().toString(n)),
                         qPrintable(text));
                QVERIFY2(!text.contains(QLatin1String("%n")), qPrintable(text));
                // The text less its number: what is left is the form.
                seen.insert(QString(text).remove(
                    QRegularExpression(QStringLiteral("(?<![%\\d])%1(?!\\d)").arg(n))));
            }
            QVERIFY2(
                seen.size() == expectedForms,
                qPrintable(QStringList(seen.cbegin(), seen.cend()).join(QLatin1String(" | "))));
        }
        if (language == QLatin1String("en")) {
            QCOMPARE(QCoreApplication::translate("StateTexts",
                                                 "settled after %n gate delays in the last change",
                                                 nullptr, 1),
                     QStringLiteral("settled after 1 gate delay in the last change"));
            QCOMPARE(
                QCoreApplication::translate("WindowPicture", counted[2].source, nullptr, 1).arg(2),
                QStringLiteral("The name is too long: a file name may have at most 1 "
                               "byte, this one has 2."));
        }
    }

    void theFirstLanguageTheProgramHasWins_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{QStringLiteral("de-DE")} << QStringLiteral("de_DE");
        QTest::newRow("Austrian German")
            << QStringList{QStringLiteral("de-AT"), QStringLiteral("de")}
            << QStringLiteral("de_AT");
        QTest::newRow("Brazilian")
            << QStringList{QStringLiteral("pt-BR")} << QStringLiteral("pt_BR");
        QTest::newRow("unknown first")
            << QStringList{QStringLiteral("ja-JP"), QStringLiteral("fr-CA")}
            << QStringLiteral("fr_CA");
        QTest::newRow("English first")
            << QStringList{QStringLiteral("en-US"), QStringLiteral("de-DE")} << QString();
        QTest::newRow("none") << QStringList{QStringLiteral("ja-JP")} << QString();
        QTest::newRow("C") << QStringList{QStringLiteral("C")} << QString();
    }
    void theFirstLanguageTheProgramHasWins() {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QCOMPARE(installTranslations(languages), chosen);
        const QString close = QCoreApplication::translate("TfBinMult22", "Close");
        QCOMPARE(close == QLatin1String("Close"), chosen.isEmpty());
        // Qt's own buttons come along.
        if (chosen.startsWith(QLatin1String("de")))
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                     QStringLiteral("Abbrechen"));
    }

    // The desktop entry and the AppStream metadata name the program in every language.
    void desktopEntryAndMetadataAreTranslated_data() { languages_data(); }
    void desktopEntryAndMetadataAreTranslated() {
        QFETCH(QString, language);
        QFile desktop(
            QStringLiteral(BINMULT_SOURCE_DIR "/src/app/org.pelmora.BinaryMultipliers.desktop"));
        QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
        QHash<QString, QString> entry;
        for (const QString &line : QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n')))
            if (const qsizetype equals = line.indexOf(QLatin1Char('=')); equals > 0)
                entry.insert(line.left(equals), line.mid(equals + 1));
        for (const char *key : {"Name", "GenericName", "Comment"}) {
            const QString translated =
                entry.value(QStringLiteral("%1[%2]").arg(QLatin1String(key), language));
            QVERIFY2(!translated.isEmpty(), key);
            QVERIFY(translated != entry.value(QLatin1String(key)));
        }
        QFile metainfo(QStringLiteral(BINMULT_SOURCE_DIR
                                      "/src/app/org.pelmora.BinaryMultipliers.metainfo.xml"));
        QVERIFY(metainfo.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&metainfo);
        QSet<QString> found;
        while (xml.readNextStartElement() || !xml.atEnd())
            if (xml.isStartElement() &&
                xml.attributes().value(QLatin1String("xml:lang")) == language)
                found.insert(xml.name().toString());
        QCOMPARE(found, (QSet<QString>{QStringLiteral("name"), QStringLiteral("summary")}));
    }
};

QTEST_MAIN(TestTranslations)

#include "tst_translations.moc"
