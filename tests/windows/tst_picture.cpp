// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window's picture, copied, saved as PNG, SVG and PDF and printed, shows the window
// as it stands: the wires where the layout puts them, the LEDs lit as the state has them,
// sharp at twice the device pixels; and giving the commands through their dialogs keeps
// that state. Saving never loses a file: an old one is replaced only when the user says so
// and only by a complete new one, and every failure says why.

#include "app/startup.h"
#include "circuits/circuitstate.h"
#include "circuittest.h"
#include "screenreader/announcer.h"
#include "signalview/levelsview.h"
#include "signalview/replay.h"
#include "windows/binmult.h"
#include "windows/binmult22.h"
#include "windows/binmult42.h"
#include "windows/binmult43.h"
#include "windows/picture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QXmlStreamReader>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace circuittest;

Q_DECLARE_METATYPE(CircuitWindow *)

namespace {

// Where a picture shows the state: the middle of every LED and of every switch bar, in
// window coordinates, with the half-width of a patch that stays inside the part (a bar
// is too thin for more than its middle pixel once the picture is scaled).
struct Probe {
    QPoint centre;
    int radius;
};

QList<Probe> probes(const CircuitWindow *window) {
    QList<Probe> points;
    for (const ShapeWidget *led : window->Leds)
        points.append({led->geometry().center(), 4});
    for (const TSwitch &part : window->Switches)
        points.append({part.Bar->geometry().center(), 0});
    return points;
}

// How the patch around a point looks: one solid colour, or a hatch of several.
struct Look {
    bool solid;
    QColor colour;
};

Look lookAt(const QImage &image, const QPointF &at, qreal radius) {
    int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    double sum[3] = {0, 0, 0};
    int count = 0;
    for (int y = qRound(at.y() - radius); y <= qRound(at.y() + radius); ++y)
        for (int x = qRound(at.x() - radius); x <= qRound(at.x() + radius); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const int channels[3] = {qRed(pixel), qGreen(pixel), qBlue(pixel)};
            for (int c = 0; c < 3; ++c) {
                low[c] = std::min(low[c], channels[c]);
                high[c] = std::max(high[c], channels[c]);
                sum[c] += channels[c];
            }
            ++count;
        }
    const bool solid = high[0] - low[0] < 40 && high[1] - low[1] < 40 && high[2] - low[2] < 40;
    return {solid, QColor(int(sum[0] / count), int(sum[1] / count), int(sum[2] / count))};
}

// The picture (at scale, placed at origin) looks like the window on screen at every probe.
QString differences(const QImage &picture, const QImage &screen, const CircuitWindow *window,
                    qreal scale = 1, QPointF origin = {}) {
    QStringList wrong;
    for (const auto &[centre, radius] : probes(window)) {
        const Look drawn = lookAt(picture, origin + QPointF(centre) * scale, radius * scale);
        const Look shown = lookAt(screen, centre, radius);
        const bool same =
            drawn.solid == shown.solid &&
            (!shown.solid || (std::abs(drawn.colour.red() - shown.colour.red()) < 40 &&
                              std::abs(drawn.colour.green() - shown.colour.green()) < 40 &&
                              std::abs(drawn.colour.blue() - shown.colour.blue()) < 40));
        if (!same)
            wrong << QStringLiteral("%1,%2: %3 %4 against %5 %6")
                         .arg(centre.x())
                         .arg(centre.y())
                         .arg(drawn.solid ? "solid" : "hatched", drawn.colour.name(),
                              shown.solid ? "solid" : "hatched", shown.colour.name());
    }
    return wrong.join(QLatin1String("; "));
}

// What the first page of a PDF looks like, at dpi pixels per inch.
QImage renderPdf(const QString &pdf, int dpi = 96) {
    const QString stem = pdf + QLatin1String("-page");
    const int status =
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                           QStringLiteral("-singlefile"), pdf, stem});
    return status == 0 ? QImage(stem + QLatin1String(".png")) : QImage();
}

// The filled shapes of an SVG drawing in window coordinates: rectangles and ellipses with
// their fill ("#000000", or "url(...)" for a pattern).
struct SvgShape {
    QString kind;
    QRectF box;
    QString fill;
};

QList<SvgShape> readSvg(const QString &fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<SvgShape> shapes;
    QList<std::pair<QTransform, QString>> groups{{QTransform(), QString()}};
    QXmlStreamReader svg(&file);
    const auto number = [&](const char *name) {
        return svg.attributes().value(QLatin1String(name)).toDouble();
    };
    while (!svg.atEnd()) {
        svg.readNext();
        if (svg.isEndElement() && svg.name() == QLatin1String("g"))
            groups.removeLast();
        if (!svg.isStartElement())
            continue;
        const auto &[transform, fill] = groups.last();
        if (svg.name() == QLatin1String("g")) {
            QTransform own;
            const QString matrix = svg.attributes().value(QLatin1String("transform")).toString();
            if (matrix.startsWith(QLatin1String("matrix("))) {
                const QStringList m = matrix.mid(7).chopped(1).split(QLatin1Char(','));
                own = QTransform(m[0].toDouble(), m[1].toDouble(), m[2].toDouble(), m[3].toDouble(),
                                 m[4].toDouble(), m[5].toDouble());
            }
            const QString ownFill = svg.attributes().value(QLatin1String("fill")).toString();
            groups.append({own * transform, ownFill.isEmpty() ? fill : ownFill});
        } else if (svg.name() == QLatin1String("rect")) {
            const QRectF box(number("x"), number("y"), number("width"), number("height"));
            shapes.append({QStringLiteral("rect"), transform.mapRect(box), fill});
        } else if (svg.name() == QLatin1String("ellipse") ||
                   svg.name() == QLatin1String("circle")) {
            const QPointF centre(number("cx"), number("cy"));
            const bool circle = svg.name() == QLatin1String("circle");
            const QPointF radius(number(circle ? "r" : "rx"), number(circle ? "r" : "ry"));
            shapes.append({QStringLiteral("ellipse"),
                           transform.mapRect(QRectF(centre - radius, centre + radius)), fill});
        }
    }
    return shapes;
}

bool near(const QRectF &a, const QRectF &b) {
    return std::abs(a.left() - b.left()) < 0.6 && std::abs(a.top() - b.top()) < 0.6 &&
           std::abs(a.right() - b.right()) < 0.6 && std::abs(a.bottom() - b.bottom()) < 0.6;
}

// The wires: black bars 3 pixels thick.
QList<const ShapeWidget *> wires(const QWidget *window) {
    QList<const ShapeWidget *> bars;
    for (const ShapeWidget *shape : window->findChildren<const ShapeWidget *>())
        if (shape->shape() == ShapeWidget::Rectangle && shape->brushColor() == Qt::black &&
            shape->brushStyle() == Qt::SolidPattern &&
            (shape->width() == 3 || shape->height() == 3))
            bars << shape;
    return bars;
}

// The LEDs lit, by object name.
QSet<QString> litLeds(const CircuitWindow *window) {
    QSet<QString> names;
    for (const ShapeWidget *led : window->Leds)
        if (led->brushStyle() == Qt::SolidPattern)
            names.insert(led->objectName());
    return names;
}

// Runs a step once the modal dialog of type Dialog is up, from inside its event loop. The
// step is dropped with owner if the dialog never opens.
template <typename Dialog>
void whenDialogOpens(QObject *owner, std::function<void(Dialog *)> step) {
    auto *timer = new QTimer(owner);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<Dialog *>(top); dialog && dialog->isVisible()) {
                timer->deleteLater();
                timer->stop();
                step(dialog);
                return;
            }
    });
    timer->start();
}

// What a message box said.
struct Said {
    QString text;
    QString reason;
    bool question;
};

// Answers every message box that opens while owner lives, as a person clicks: a question
// with answer, a warning with OK; and notes what each said.
void answerMessages(QObject *owner, QList<Said> *said,
                    QMessageBox::StandardButton answer = QMessageBox::Yes) {
    auto *timer = new QTimer(owner);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [said, answer] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<QMessageBox *>(top); box && box->isVisible()) {
                const bool question = box->button(QMessageBox::Yes) != nullptr;
                said->append({box->text(), box->informativeText(), question});
                QTest::mouseClick(box->button(question ? answer : QMessageBox::Ok), Qt::LeftButton);
                return;
            }
    });
    timer->start();
}

// Types name into the save dialog's own field and presses Enter.
void typeName(QFileDialog *dialog, const QString &name) {
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    edit->setText(name);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Chooses printing to the file name in the print dialog and clicks Print.
void printToFile(QPrintDialog *dialog, const QString &name) {
    auto *printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
    printers->setCurrentIndex(printers->count() - 1);
    dialog->findChild<QLineEdit *>(QStringLiteral("filename"))->setText(name);
    QTest::mouseClick(dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

// Clicks the preview's Print button.
void clickPrint(QPrintPreviewDialog *preview) {
    auto *bar = preview->findChild<QToolBar *>();
    for (QAction *action : bar->actions())
        if (action->text() == QLatin1String("Print"))
            QTest::mouseClick(bar->widgetForAction(action), Qt::LeftButton);
}

QByteArray contents(const QString &fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &fileName, const QByteArray &bytes) {
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

class TestPicture : public QObject {
    Q_OBJECT

    std::unique_ptr<ApplicationWindows> windows;
    QTemporaryDir folder;
    QTemporaryDir settings;
    // The dialog steps and message answers of one test function.
    QObject steps;
    // As root the test mounts the file systems it fills and makes read-only, in a mount
    // namespace of the test's own, which goes with the process.
    bool mounts = false;

    // Shows the window with the switches of closed closed, clicked as a person does.
    static bool prepare(CircuitWindow *window, const QStringList &closed) {
        if (!showActive(window))
            return false;
        for (const TSwitch &part : window->Switches)
            if (closed.contains(part.Image->objectName().mid(8)))
                clickAt(window, part.Image);
        return true;
    }

    QString path(const QString &name) const { return folder.filePath(name); }

    // The place of a save failure: a small file system filled up, one mounted read-only (or,
    // not as root, a folder without write permission), or a plain folder. Holds the file old
    // with its bytes, if given, and nothing else.
    bool preparePlace(const QString &place, const QString &old, const QByteArray &bytes) {
        const QString dir = path(place);
        QDir(dir).removeRecursively(); // a mount point stays, emptied
        QDir().mkpath(dir);
#ifdef Q_OS_LINUX
        if (place != QLatin1String("folder")) {
            if (!mounts && geteuid() == 0)
                return false;
            const QByteArray at = QFile::encodeName(dir);
            if (mounts && !isMounted(dir) &&
                mount("tmpfs", at, "tmpfs", 0, "size=64k,mode=0755") != 0)
                return false;
            if (mounts)
                mount(nullptr, at, nullptr, MS_REMOUNT, "size=64k");
            else
                chmod(at, 0755);
            if (!old.isEmpty())
                write(QDir(dir).filePath(old), bytes);
            if (place == QLatin1String("full")) {
                if (!mounts)
                    return false;
                // Everything the file system has left, page by page, then byte by byte.
                QFile filler(QDir(dir).filePath(QStringLiteral("filler")));
                filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
                for (const QByteArray &block : {QByteArray(4096, 'x'), QByteArray(1, 'x')})
                    while (filler.write(block) == block.size()) {
                    }
            } else if (mounts) {
                mount(nullptr, at, nullptr, MS_REMOUNT | MS_RDONLY, "size=64k");
            } else {
                chmod(at, 0555);
            }
            return true;
        }
#endif
        if (!old.isEmpty())
            write(QDir(dir).filePath(old), bytes);
        return place == QLatin1String("folder");
    }

    static bool isMounted(const QString &dir) {
        const QByteArray table = contents(QStringLiteral("/proc/self/mounts"));
        return table.contains(' ' + QFile::encodeName(dir) + ' ');
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        failOnUnexpectedWarnings();
        QVERIFY(folder.isValid());
        // The levels shown here, and whatever a test beside this one remembers, stay apart:
        // every picture starts from the windows as designed.
        QVERIFY(settings.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        setUpApplication();
        windows = std::make_unique<ApplicationWindows>();
#ifdef Q_OS_LINUX
        mounts = geteuid() == 0 && unshare(CLONE_NEWNS) == 0 &&
                 mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
#endif
    }
    void init() {
        failOnUnexpectedWarnings();
    }
    void cleanup() {
        qDeleteAll(steps.children());
        hideCircuitWindows();
    }
    void cleanupTestCase() {
        windows.reset();
#ifdef Q_OS_LINUX
        for (const char *place : {"full", "readonly"}) {
            const QByteArray at = QFile::encodeName(path(QLatin1String(place)));
            if (mounts)
                umount(at);
            else
                chmod(at, 0755);
        }
#endif
    }

    void everyWindowHasTheCommands_data() {
        QTest::addColumn<QWidget *>("window");
        QTest::addColumn<QWidget *>("menuOwner");
        QTest::newRow("main") << static_cast<QWidget *>(fBinMult) << fBinMult->centralWidget();
        QTest::newRow("2x2") << static_cast<QWidget *>(fBinMult22)
                             << static_cast<QWidget *>(fBinMult22);
        QTest::newRow("4x2") << static_cast<QWidget *>(fBinMult42)
                             << static_cast<QWidget *>(fBinMult42);
        QTest::newRow("4x3") << static_cast<QWidget *>(fBinMult43)
                             << static_cast<QWidget *>(fBinMult43);
    }
    void everyWindowHasTheCommands() {
        QFETCH(QWidget *, window);
        QFETCH(QWidget *, menuOwner);
        const WindowPicture *picture = WindowPicture::of(window);
        QVERIFY(picture);
        const struct {
            QAction *action;
            const char *text;
            QKeySequence keys;
        } commands[] = {
            {picture->copyAction(), "Copy picture", QKeySequence(QStringLiteral("Ctrl+C"))},
            {picture->saveAction(), "Save picture…", QKeySequence(QStringLiteral("Ctrl+S"))},
            {picture->printAction(), "Print…", QKeySequence(QStringLiteral("Ctrl+P"))}};
        for (const auto &command : commands) {
            QCOMPARE(command.action->text(), QString::fromUtf8(command.text));
            QCOMPARE(command.action->shortcut(), command.keys);
            QVERIFY(window->actions().contains(command.action));
            QVERIFY(menuOwner->actions().contains(command.action));
        }
        QCOMPARE(menuOwner->contextMenuPolicy(), Qt::ActionsContextMenu);
    }

    void mainWindowKeepsItsMenus() {
        const QList<QAction *> bar = fBinMult->menuBar()->actions();
        QCOMPARE(bar.size(), 2);
        QCOMPARE(fBinMult->mFile->actions(), QList<QAction *>{fBinMult->mFileExit});
        QCOMPARE(fBinMult->mHelp->actions(), QList<QAction *>{fBinMult->mHelpAbout});
        // The memos keep their own text commands and add the picture's after them.
        QCOMPARE(fBinMult->Memo1->contextMenuPolicy(), Qt::CustomContextMenu);
    }

    void windowsTable() {
        QTest::addColumn<CircuitWindow *>("window");
        QTest::addColumn<QStringList>("closed");
        QTest::newRow("2x2") << static_cast<CircuitWindow *>(fBinMult22)
                             << QStringList{QStringLiteral("A1"), QStringLiteral("B0"),
                                            QStringLiteral("B1")};
        QTest::newRow("4x2") << static_cast<CircuitWindow *>(fBinMult42)
                             << QStringList{QStringLiteral("A0"), QStringLiteral("B1"),
                                            QStringLiteral("B3")};
        QTest::newRow("4x3") << static_cast<CircuitWindow *>(fBinMult43)
                             << QStringList{QStringLiteral("A2"), QStringLiteral("B0"),
                                            QStringLiteral("B2"), QStringLiteral("B3")};
    }

    void copyPutsTheDoubleSizePictureOnTheClipboard_data() {
        windowsTable();
    }
    void copyPutsTheDoubleSizePictureOnTheClipboard() {
        QFETCH(CircuitWindow *, window);
        QFETCH(QStringList, closed);
        QVERIFY(prepare(window, closed));
        QApplication::clipboard()->clear();
        QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        const QImage copied = QApplication::clipboard()->image();
        QCOMPARE(copied.size(), window->size() * 2 * window->devicePixelRatioF());
        QCOMPARE(differences(copied, window->grab().toImage(), window, 2), QString());
    }

    void pngIsTwiceTheSizeAndSharp_data() {
        windowsTable();
    }
    void pngIsTwiceTheSizeAndSharp() {
        QFETCH(CircuitWindow *, window);
        QFETCH(QStringList, closed);
        QVERIFY(prepare(window, closed));
        const QString file = path(window->objectName() + QLatin1String(".png"));
        QVERIFY(WindowPicture::of(window)->save(file));
        const QImage png(file);
        QCOMPARE(png.size(), window->size() * 2);
        QCOMPARE(differences(png, window->grab().toImage(), window, 2), QString());
        // The supply rail, 3 pixels wide: exactly 6 black pixels with hard edges.
        const QWidget *rail = window->findChild<QWidget *>(QStringLiteral("Shape55"));
        QVERIFY(rail);
        const int y = 2 * (rail->y() + rail->height() / 4);
        const int from = 2 * (rail->x() - 2), to = 2 * (rail->x() + rail->width() + 2);
        int black = 0;
        for (int x = from; x < to; ++x)
            black += qGray(png.pixel(x, y)) < 40;
        QCOMPARE(black, 6);
        QCOMPARE(greyRun(png, y, from, to), 0);
    }

    void svgHasTheWiresAndLitLedsOfTheWindow_data() {
        windowsTable();
    }
    void svgHasTheWiresAndLitLedsOfTheWindow() {
        QFETCH(CircuitWindow *, window);
        QFETCH(QStringList, closed);
        QVERIFY(prepare(window, closed));
        const QString file = path(window->objectName() + QLatin1String(".svg"));
        QVERIFY(WindowPicture::of(window)->save(file));
        const QList<SvgShape> shapes = readSvg(file);
        QVERIFY(!shapes.isEmpty());
        const QList<const ShapeWidget *> bars = wires(window);
        QVERIFY(bars.size() > 20);
        for (const ShapeWidget *bar : bars) {
            const QRectF expected = QRectF(bar->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
            QVERIFY2(std::ranges::any_of(shapes,
                                         [&](const SvgShape &shape) {
                                             return shape.kind == QLatin1String("rect") &&
                                                    shape.fill == QLatin1String("#000000") &&
                                                    near(shape.box, expected);
                                         }),
                     qPrintable(bar->objectName()));
        }
        for (qsizetype i = 0; i < window->Leds.size(); ++i) {
            const ShapeWidget *led = window->Leds[i];
            const QRectF expected = QRectF(led->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
            const auto drawn = std::ranges::find_if(shapes, [&](const SvgShape &shape) {
                return shape.kind == QLatin1String("ellipse") && near(shape.box, expected);
            });
            QVERIFY2(drawn != shapes.end(), qPrintable(led->objectName()));
            // A lit LED is filled solid, a dark one with the cross-hatch pattern.
            QCOMPARE(!drawn->fill.startsWith(QLatin1String("url(")), bool(window->LedStates[i]));
        }
    }

    void pdfLooksLikeTheWindow_data() {
        windowsTable();
    }
    void pdfLooksLikeTheWindow() {
        QFETCH(CircuitWindow *, window);
        QFETCH(QStringList, closed);
        QVERIFY(prepare(window, closed));
        const QString file = path(window->objectName() + QLatin1String(".pdf"));
        QVERIFY(WindowPicture::of(window)->save(file));
        const QImage page = renderPdf(file);
        QVERIFY(!page.isNull());
        QVERIFY(std::abs(page.width() - window->width()) <= 1);
        QVERIFY(std::abs(page.height() - window->height()) <= 1);
        QCOMPARE(differences(page, window->grab().toImage(), window), QString());
    }

    void printFitsTheLandscapePage_data() {
        windowsTable();
    }
    void printFitsTheLandscapePage() {
        QFETCH(CircuitWindow *, window);
        QFETCH(QStringList, closed);
        QVERIFY(prepare(window, closed));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Landscape);
        const QString file = path(window->objectName() + QLatin1String("-printed.pdf"));
        printer.setOutputFileName(file);
        WindowPicture::of(window)->print(&printer);
        // Fine enough that the hatch of a dark LED stays a hatch on the smaller picture.
        constexpr int dpi = 192;
        const QImage page = renderPdf(file, dpi);
        QVERIFY(!page.isNull());
        QVERIFY(page.width() > page.height());
        // Where the picture lies on the page: fitted into the printable area, centred.
        const QRectF paper = printer.pageLayout().fullRectPixels(dpi);
        const QRectF area = printer.pageLayout().paintRectPixels(dpi);
        QVERIFY(std::abs(page.width() - paper.width()) <= 1);
        QVERIFY(std::abs(page.height() - paper.height()) <= 1);
        const qreal scale =
            std::min(area.width() / window->width(), area.height() / window->height());
        const QPointF origin =
            area.center() - QPointF(window->width(), window->height()) * scale / 2;
        QCOMPARE(differences(page, window->grab().toImage(), window, scale, origin), QString());
    }

    void dialogsLeaveTheStateAsItWas_data() {
        windowsTable();
    }
    void dialogsLeaveTheStateAsItWas() {
        QFETCH(CircuitWindow *, window);
        QFETCH(QStringList, closed);
        QVERIFY(prepare(window, closed));
        const TStatus switches = window->SwitchStates;
        const QSet<QString> lit = litLeds(window);
        QVERIFY(!lit.isEmpty());

        const QString file = path(window->objectName() + QLatin1String("-dialog"));
        whenDialogOpens<QFileDialog>(&steps, [&](QFileDialog *dialog) {
            dialog->selectNameFilter(QStringLiteral("SVG drawing (*.svg)"));
            // As a person does: type the name into the dialog's own field and press Enter.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(file);
            QTest::keyClick(name, Qt::Key_Return);
        });
        WindowPicture::of(window)->saveAction()->trigger();
        // The name without a suffix took the one of the chosen type.
        QVERIFY(QFile::exists(file + QLatin1String(".svg")));
        QCOMPARE(window->SwitchStates, switches);
        QCOMPARE(litLeds(window), lit);

        whenDialogOpens<QPrintPreviewDialog>(&steps,
                                             [](QPrintPreviewDialog *dialog) { dialog->reject(); });
        WindowPicture::of(window)->printAction()->trigger();
        QCOMPARE(window->SwitchStates, switches);
        QCOMPARE(litLeds(window), lit);
    }

    // With the signal levels shown, the picture shows them too: every wire as on screen.
    void pictureShowsTheSignalLevels_data() {
        windowsTable();
    }
    void pictureShowsTheSignalLevels() {
        QFETCH(CircuitWindow *, window);
        QFETCH(QStringList, closed);
        QVERIFY(prepare(window, closed));
        window->levelsView()->setShown(true);
        const QImage screen = window->grab().toImage();
        const QString file = path(window->objectName() + QLatin1String("-levels.png"));
        QVERIFY(WindowPicture::of(window)->save(file));
        const QImage png(file);
        int coloured = 0;
        QStringList wrong;
        for (const ShapeWidget *shape : window->findChildren<const ShapeWidget *>()) {
            if (shape->shape() != ShapeWidget::Rectangle ||
                (shape->width() != 3 && shape->height() != 3))
                continue;
            const QPoint centre = shape->mapTo(window, shape->rect().center());
            const QColor shown(screen.pixel(centre));
            coloured += shown != Qt::black;
            if (QColor(png.pixel(centre * 2)) != shown)
                wrong << shape->objectName();
        }
        window->levelsView()->setShown(false);
        QCOMPARE(wrong.join(QLatin1Char(' ')), QString());
        QVERIFY(coloured > 0);
    }

    // Whatever the dialog hands back, the name written to is the one the user confirms.
    void replacingAFileIsConfirmed_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("replace");
        QTest::newRow("with the suffix, yes") << QStringLiteral("t43.png") << true;
        QTest::newRow("with the suffix, no") << QStringLiteral("t43.png") << false;
        QTest::newRow("without a suffix, yes") << QStringLiteral("t43") << true;
        QTest::newRow("without a suffix, no") << QStringLiteral("t43") << false;
    }
    void replacingAFileIsConfirmed() {
        QFETCH(QString, typed);
        QFETCH(bool, replace);
        QVERIFY(prepare(fBinMult43, {}));
        const QString file = path(QStringLiteral("t43.png"));
        write(file, "old picture");
        QList<Said> said;
        answerMessages(&steps, &said, replace ? QMessageBox::Yes : QMessageBox::No);
        int reopened = 0;
        whenDialogOpens<QFileDialog>(&steps, [&](QFileDialog *dialog) {
            // No brings the dialog back, to choose another name; this time the user gives up.
            if (!replace)
                whenDialogOpens<QFileDialog>(&steps, [&](QFileDialog *again) {
                    ++reopened;
                    again->reject();
                });
            typeName(dialog, path(typed));
        });
        QTest::keyClick(fBinMult43->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(said.size(), 1);
        QVERIFY(said[0].question);
        QVERIFY2(said[0].text.contains(QDir::toNativeSeparators(file)), qPrintable(said[0].text));
        QCOMPARE(reopened, replace ? 0 : 1);
        if (replace)
            QCOMPARE(QImage(file).size(), fBinMult43->size() * 2);
        else
            QCOMPARE(contents(file), QByteArray("old picture"));
    }

    // Every failure leaves the place as it was, an old file whole, and says why in words.
    void saveFailuresAreReported_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("old");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QString>("reason");
        const QString full = QString::fromLocal8Bit(strerror(ENOSPC));
        QTest::newRow("full disk, PNG") << "full"
                                        << "t43.png" << true << false << full;
        QTest::newRow("full disk, SVG") << "full"
                                        << "t43.svg" << true << false << full;
        QTest::newRow("full disk, PDF") << "full"
                                        << "t43.pdf" << true << false << full;
        QTest::newRow("full disk, BMP") << "full"
                                        << "t43.bmp" << true << false << full;
        QTest::newRow("full disk, printed to a file") << "full"
                                                      << "t43.pdf" << true << true << full;
#ifdef Q_OS_LINUX
        // Root may write anywhere the file system lets it; a read-only mount stops it.
        const bool root = geteuid() == 0;
#else
        const bool root = false;
#endif
        QTest::newRow("read-only folder, new file")
            << "readonly"
            << "t43.png" << false << false
            << QString::fromLocal8Bit(strerror(root ? EROFS : EACCES));
        QTest::newRow("read-only folder, old file")
            << "readonly"
            << "t43.png" << true << false
            << (root ? QStringLiteral("is not writable")
                     : QString::fromLocal8Bit(strerror(EACCES)));
        QTest::newRow("missing folder")
            << "folder"
            << "missing/t43.png" << false << false
            << QStringLiteral("The folder %1 does not exist.")
                   .arg(QDir::toNativeSeparators(path(QStringLiteral("folder/missing"))));
        QTest::newRow("unknown suffix")
            << "folder"
            << "t43.xyz" << true << false << QStringLiteral(".png, .svg, .pdf, .bmp");
        // Short enough in characters for the dialog, too long in bytes for the file system.
        QTest::newRow("name too long")
            << "folder" << QString(150, QChar(0xe4)) + QLatin1String(".png") << false << false
            << QStringLiteral("at most 255 bytes, this one has 304");
    }
    void saveFailuresAreReported() {
        QFETCH(QString, place);
        QFETCH(QString, name);
        QFETCH(bool, old);
        QFETCH(bool, printed);
        QFETCH(QString, reason);
        if (!preparePlace(place, old ? name : QString(), "old picture"))
            QSKIP("Filling a file system or making one read-only as root needs a tmpfs of the "
                  "test's own, and mounting one needs root");
        const QDir dir(path(place));
        const QStringList before = dir.entryList(QDir::Files | QDir::Hidden);
        QVERIFY(prepare(fBinMult43, {}));
        QList<Said> said;
        answerMessages(&steps, &said);
        if (printed) {
            whenDialogOpens<QPrintPreviewDialog>(&steps, [&](QPrintPreviewDialog *preview) {
                whenDialogOpens<QPrintDialog>(
                    &steps, [&](QPrintDialog *dialog) { printToFile(dialog, dir.filePath(name)); });
                clickPrint(preview);
            });
            QTest::keyClick(fBinMult43->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        } else {
            whenDialogOpens<QFileDialog>(
                &steps, [&](QFileDialog *dialog) { typeName(dialog, dir.filePath(name)); });
            QTest::keyClick(fBinMult43->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        }
        // Asked first whether to replace the old file (yes), then told why it failed.
        QCOMPARE(said.size(), old ? 2 : 1);
        QVERIFY(!said.last().question);
        QVERIFY2(said.last().text.contains(QDir::toNativeSeparators(dir.filePath(name))),
                 qPrintable(said.last().text));
        QVERIFY2(said.last().reason.contains(reason), qPrintable(said.last().reason));
        QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden), before);
        if (old)
            QCOMPARE(contents(dir.filePath(name)), QByteArray("old picture"));
    }

    // Any raster format Qt writes, by its suffix in any case; the vector drawings too.
    void everyFormatIsSavedByItsSuffix_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("PNG") << QStringLiteral("picture.PNG") << QByteArray("\x89PNG");
        QTest::newRow("Svg") << QStringLiteral("picture.Svg") << QByteArray("<?xml");
        QTest::newRow("pDf") << QStringLiteral("picture.pDf") << QByteArray("%PDF");
        QTest::newRow("bmp") << QStringLiteral("picture.bmp") << QByteArray("BM");
        QTest::newRow("JPG") << QStringLiteral("picture.JPG") << QByteArray("\xff\xd8\xff");
    }
    void everyFormatIsSavedByItsSuffix() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QVERIFY(prepare(fBinMult22, {}));
        const QString file = path(name);
        whenDialogOpens<QFileDialog>(&steps, [&](QFileDialog *dialog) { typeName(dialog, file); });
        QTest::keyClick(fBinMult22->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(contents(file).startsWith(start), qPrintable(file));
        QVERIFY(!QFile::exists(file + QLatin1String(".png")));
    }

    // Ctrl+P opens the preview at a large share of the screen with the whole page in view,
    // and printing from it puts the picture on a landscape page, filling it.
    void printedFromThePreviewOnALandscapePage_data() {
        windowsTable();
    }
    void printedFromThePreviewOnALandscapePage() {
        QFETCH(CircuitWindow *, window);
        QFETCH(QStringList, closed);
        QVERIFY(prepare(window, closed));
        const QString file = path(window->objectName() + QLatin1String("-preview.pdf"));
        QSize size;
        QRect page, view;
        QPageLayout layout;
        whenDialogOpens<QPrintPreviewDialog>(&steps, [&](QPrintPreviewDialog *preview) {
            auto *graphics = preview->findChild<QGraphicsView *>();
            QTest::qWait(100);
            size = preview->size();
            view = graphics->viewport()->rect();
            page = graphics->mapFromScene(graphics->scene()->itemsBoundingRect()).boundingRect();
            layout = preview->printer()->pageLayout();
            whenDialogOpens<QPrintDialog>(&steps,
                                          [&](QPrintDialog *dialog) { printToFile(dialog, file); });
            clickPrint(preview);
        });
        QTest::keyClick(window->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        const QSize screen = window->screen()->availableGeometry().size();
        QVERIFY2(size.width() >= screen.width() * 0.7 && size.height() >= screen.height() * 0.7,
                 qPrintable(QStringLiteral("%1x%2").arg(size.width()).arg(size.height())));
        QVERIFY(view.contains(page));
        QVERIFY(page.width() >= view.width() * 0.9 || page.height() >= view.height() * 0.9);

        constexpr int dpi = 96;
        const QImage printed = renderPdf(file, dpi);
        QVERIFY(!printed.isNull());
        QCOMPARE(layout.orientation(), QPageLayout::Landscape);
        QVERIFY(printed.width() > printed.height());
        // The picture (the window's grey, not the paper's white) fills the printable area
        // across or down, centred.
        QRect drawn;
        for (int y = 0; y < printed.height(); ++y)
            for (int x = 0; x < printed.width(); ++x)
                if (qGray(printed.pixel(x, y)) < 250)
                    drawn |= QRect(x, y, 1, 1);
        const QRectF area = layout.paintRectPixels(dpi);
        const QString where = QStringLiteral("%1,%2 %3x%4 in %5,%6 %7x%8")
                                  .arg(drawn.x())
                                  .arg(drawn.y())
                                  .arg(drawn.width())
                                  .arg(drawn.height())
                                  .arg(area.x())
                                  .arg(area.y())
                                  .arg(area.width())
                                  .arg(area.height());
        QVERIFY2(area.adjusted(-2, -2, 2, 2).contains(QRectF(drawn)), qPrintable(where));
        QVERIFY2(drawn.width() >= area.width() - 3 || drawn.height() >= area.height() - 3,
                 qPrintable(where));
        QVERIFY2(std::abs(QRectF(drawn).center().x() - area.center().x()) < 2 &&
                     std::abs(QRectF(drawn).center().y() - area.center().y()) < 2,
                 qPrintable(where));
    }

    void unknownTypeIsRefused() {
        QVERIFY(!WindowPicture::of(fBinMult22)->save(path(QStringLiteral("picture.bmpx"))));
        QVERIFY(!WindowPicture::of(fBinMult22)->save(path(QStringLiteral("missing/picture.png"))));
    }

    void mainWindowPictureIsItsContent() {
        fBinMult->show();
        QVERIFY(QTest::qWaitForWindowExposed(fBinMult));
        const QImage picture = WindowPicture::of(fBinMult)->image();
        QCOMPARE(picture.size(), fBinMult->centralWidget()->size() * 2);
        // The first memo's cream background, where the layout puts it.
        const QPoint inMemo = fBinMult->Memo1->geometry().bottomRight() - QPoint(20, 5);
        QCOMPARE(QColor(picture.pixel(inMemo * 2)), QColor(255, 251, 240));
        // Its key works from the buttons, where the focus is.
        QVERIFY(activate(fBinMult));
        QApplication::clipboard()->clear();
        QTest::keyClick(fBinMult->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->image().size(), picture.size());
        fBinMult->hide();
    }

    // A screen reader user hears where a saved picture went.
    void aSaveSaysWhereItWent() {
        QVERIFY(prepare(fBinMult22, {}));
        const QString file = path(QStringLiteral("binmult22.png"));
        QFile::remove(file);
        QSignalSpy said(fBinMult22->announcer(), &Announcer::announced);
        whenDialogOpens<QFileDialog>(&steps, [&](QFileDialog *dialog) { typeName(dialog, file); });
        QTest::keyClick(fBinMult22->windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(file));
        QCOMPARE(said.size(), 1);
        QCOMPARE(said[0][0].toString(),
                 QStringLiteral("Saved binmult22.png in %1").arg(QDir(folder.path()).dirName()));
    }

    // In the preview Tab reaches Print, and Ctrl+P or Return prints; the preview says so.
    void thePreviewPrintsByKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+P") << int(Qt::Key_P) << int(Qt::ControlModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    }
    void thePreviewPrintsByKey() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QVERIFY(prepare(fBinMult22, {}));
        const QString file = path(QStringLiteral("by-key-%1.pdf").arg(key));
        bool reachable = false;
        QString description;
        whenDialogOpens<QPrintPreviewDialog>(&steps, [&](QPrintPreviewDialog *preview) {
            description = preview->accessibleDescription();
            QWidget *print = nullptr;
            auto *bar = preview->findChild<QToolBar *>();
            for (QAction *action : bar->actions())
                if (action->text() == QLatin1String("Print"))
                    print = bar->widgetForAction(action);
            for (QWidget *next = preview->nextInFocusChain(); next != preview;
                 next = next->nextInFocusChain())
                reachable = reachable || (next == print && (next->focusPolicy() & Qt::TabFocus));
            whenDialogOpens<QPrintDialog>(&steps,
                                          [&](QPrintDialog *dialog) { printToFile(dialog, file); });
            // As a person presses the key: into the preview, once it has the focus.
            preview->activateWindow();
            if (!QTest::qWaitFor([preview] { return QApplication::activeWindow() == preview; }))
                return;
            QTest::keyClick(preview->windowHandle(), Qt::Key(key),
                            Qt::KeyboardModifiers(modifiers));
            preview->accept();
        });
        QTest::keyClick(fBinMult22->windowHandle(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(reachable);
        QVERIFY2(description.contains(QStringLiteral("Return prints")), qPrintable(description));
        QVERIFY(contents(file).startsWith("%PDF"));
    }
};

QTEST_MAIN(TestPicture)

#include "tst_picture.moc"
