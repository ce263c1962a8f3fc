// SPDX-FileCopyrightText: 2026 Pelmora
// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise/summary.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// Shows the result of a finished set in a dialog and hands the same result out as plain text, CSV
// or a printed page. The constructor keeps its own copy of the rows, time and seed, and fills the
// table from them once. The export methods read those stored values, not the table, so all forms
// agree. The score line heads the dialog, the text and the printed page, but not the CSV. Free
// text is made fit for each form: csvField() wraps it in quotes and doubles inner ones, so a"b
// becomes "a""b", and html() escapes it.
QString csvField(const QString &text) {
    QString field = text;
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + field + QLatin1Char('"');
}

} // namespace

// The members are set in the initializer list because scoreText() reads them while the body is
// still building the dialog.
SummaryDialog::SummaryDialog(QWidget *parent, const QList<SummaryRow> &rows, int seconds,
                             const QString &seed)
    : QDialog(parent), m_rows(rows), m_seconds(seconds), m_seed(seed) {
    setObjectName(QStringLiteral("exerciseSummary"));
    setWindowTitle(tr("Exercises done"));
    auto *layout = new QVBoxLayout(this);
    auto *score = new QLabel(scoreText(), this);
    score->setObjectName(QStringLiteral("score"));
    score->setWordWrap(true);
    layout->addWidget(score);
    m_table = new QTableWidget(static_cast<int>(rows.size()), 4, this);
    m_table->setHorizontalHeaderLabels({tr("Exercise"), tr("Answer"), tr("Yours"), tr("Mark")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int i = 0; i < rows.size(); ++i) {
        const SummaryRow &row = rows[i];
        const QStringList cells = {row.task, row.answer, row.given,
                                   row.right ? tr("right") : tr("wrong")};
        for (int column = 0; column < cells.size(); ++column)
            m_table->setItem(i, column, new QTableWidgetItem(cells[column]));
    }
    m_table->resizeColumnsToContents();
    // Runs after the columns are fitted to their contents; the last one then takes up whatever
    // width is left over.
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Every row in view where the screen has room: a set is short.
    const int frame = 2 * m_table->frameWidth();
    // The size wanted is headers plus cells plus frame, capped at 900 by 520. Rows that would need
    // 700 pixels of height give a minimum of 520, and the table scrolls the rest.
    m_table->setMinimumSize(std::min(900, m_table->verticalHeader()->width() +
                                              m_table->horizontalHeader()->length() + frame + 4),
                            std::min(520, m_table->horizontalHeader()->height() +
                                              m_table->verticalHeader()->length() + frame + 4));
    layout->addWidget(m_table);

    // Copy, save and print have the action role, so they leave the dialog open; only Close emits
    // rejected.
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *copy = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    QPushButton *save = buttons->addButton(tr("Save as CSV…"), QDialogButtonBox::ActionRole);
    connect(copy, &QPushButton::clicked, this,
            [this] { QApplication::clipboard()->setText(plainText()); });
    // The result of saveCsv() can be dropped here, since it tells the user of a failure itself.
    connect(save, &QPushButton::clicked, this, [this] {
        const QString fileName = QFileDialog::getSaveFileName(
            this, tr("Save the exercises"), tr("exercises.csv"), tr("CSV files (*.csv)"));
        // An empty name means the file dialog was cancelled, so nothing is written and no warning
        // appears.
        if (!fileName.isEmpty())
            saveCsv(fileName);
    });
    QPushButton *print = buttons->addButton(tr("Print…"), QDialogButtonBox::ActionRole);
    connect(print, &QPushButton::clicked, this, [this] {
        // Printer and dialog live on the stack: exec() blocks until the choice is made, and
        // printTo() is done before either goes.
        QPrinter printer;
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() == QDialog::Accepted)
            printTo(&printer);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Whole minutes and the remaining seconds come from one count: 125 gives "2 min 5 s". The seed
// goes in last, so a percent sign with a digit in it is not taken for a place to fill.
QString SummaryDialog::scoreText() const {
    const auto right =
        std::ranges::count_if(m_rows, [](const SummaryRow &row) { return row.right; });
    return tr("%1 of %2 right in %3 min %4 s. Seed %5.")
        .arg(right)
        .arg(m_rows.size())
        .arg(m_seconds / 60)
        .arg(m_seconds % 60)
        .arg(m_seed);
}

// One tab-separated line per exercise under the score. The four texts go in through a single arg()
// call, which fills all places at once, so "%2" inside a task stays as it is.
QString SummaryDialog::plainText() const {
    QStringList lines = {scoreText()};
    for (const SummaryRow &row : m_rows)
        lines << QStringLiteral("%1\t%2\t%3\t%4")
                     .arg(row.task, row.answer, row.given, row.right ? tr("right") : tr("wrong"));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString SummaryDialog::csv() const {
    QStringList lines = {
        QStringList{tr("Exercise"), tr("Answer"), tr("Yours"), tr("Mark")}.join(QLatin1Char(','))};
    for (const SummaryRow &row : m_rows)
        lines << QStringList{csvField(row.task), csvField(row.answer), csvField(row.given),
                             row.right ? tr("right") : tr("wrong")}
                     .join(QLatin1Char(','));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// Cells are escaped because the result is parsed as markup: a task with "<" would otherwise be
// read as a tag. The finished rows are markup already and go in unescaped, in the same arg() call
// as the headings, so percent signs in them are left alone.
QString SummaryDialog::html() const {
    QString rows;
    for (const SummaryRow &row : m_rows) {
        rows += QStringLiteral("<tr>");
        for (const QString &cell :
             {row.task, row.answer, row.given, row.right ? tr("right") : tr("wrong")})
            rows += QStringLiteral("<td>%1</td>").arg(cell.toHtmlEscaped());
        rows += QStringLiteral("</tr>");
    }
    return QStringLiteral("<h2>%1</h2><p>%2</p><table border=\"1\" cellpadding=\"4\">"
                          "<tr><th>%3</th><th>%4</th><th>%5</th><th>%6</th></tr>%7</table>")
        .arg(windowTitle().toHtmlEscaped(), scoreText().toHtmlEscaped(), tr("Exercise"),
             tr("Answer"), tr("Yours"), tr("Mark"), rows);
}

// The document is laid out on the stack just for this call; print() splits it into pages for the
// device.
void SummaryDialog::printTo(QPagedPaintDevice *printer) const {
    QTextDocument document;
    document.setHtml(html());
    document.print(printer);
}

// QSaveFile writes to a temporary file and replaces the target only in commit(). The conditions
// run in order and stop at the first failure, so a failed open or write never reaches commit() and
// an existing file keeps its contents.
bool SummaryDialog::saveCsv(const QString &fileName) {
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly) && file.write(csv().toUtf8()) >= 0 && file.commit())
        return true;
    QMessageBox::warning(this, tr("Exercises done"),
                         tr("%1 could not be saved: %2").arg(fileName, file.errorString()));
    return false;
}
