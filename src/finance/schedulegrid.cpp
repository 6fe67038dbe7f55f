#include "finance/schedulegrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <cmath>

#include "platform/twips.h"
#include "taxyear/numbers.h"

namespace gravon {

// A schedule's headings and their width factors.
struct ScheduleGridLayout {
    std::array<const char*, 4> headings;
    std::array<double, 4> factors;
};

namespace {

const ScheduleGridLayout kMonthlyGrid{{" Month   ", "Capital payment ", "Interest payment", "    Balance    "},
                                        {1.2, 1.3, 1.4, 1.9}};
const ScheduleGridLayout kAnnualGrid{{" Year ", "Capital payments", "Interest payment", "    Balance      "},
                                       {1.2, 1.3, 1.4, 1.5}};

const QColor kGridGrey(128, 128, 128);
constexpr int kGridLeft = 1320, kGridTop = 240;  // the frame's place in the window
constexpr const char* kCellFormat = "# ### ### ###.00";
constexpr int kHeadingRowTwips = 250;  // rows 0 and 1
constexpr int kRowTwips = 240;         // the other rows
constexpr int kShownLines = 10;        // more lines than this get a scroll bar

// The height of grid rows 1 to `last`, twips: row 1 is 250, the others 240.
int RowsTwips(int last) { return last < 1 ? 0 : kHeadingRowTwips + (last - 1) * kRowTwips; }

}  // namespace

ScheduleGrid::ScheduleGrid(QWidget* window) : Frame(window, QStringLiteral("fraGrid"), QString(), kGridGrey) {
    PlaceTwips(this, kGridLeft, kGridTop, 5295, 3735);
    grdPayments = new QTableWidget(this);
    grdPayments->setObjectName(QStringLiteral("grdPayments"));
    grdPayments->setFont(BoldFont());
    grdPayments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPayments->setTabKeyNavigation(false);  // the arrows move in the schedule; Tab leaves it
    grdPayments->setSelectionMode(QAbstractItemView::NoSelection);
    grdPayments->verticalHeader()->hide();  // the month or year number is column 0
    grdPayments->verticalHeader()->setMinimumSectionSize(1);
    grdPayments->verticalHeader()->setDefaultSectionSize(Twips(kRowTwips));
    grdPayments->horizontalHeader()->setFont(BoldFont());
    grdPayments->horizontalHeader()->setMinimumSectionSize(1);
    grdPayments->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdPayments->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    grdPayments->horizontalHeader()->setFixedHeight(Twips(kHeadingRowTwips));
    grdPayments->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdPayments->setColumnCount(4);
    cmdGridClose = new Button(this, QStringLiteral("cmdGridClose"), QStringLiteral("&OK"));
    PlaceTwips(cmdGridClose, 2280, 3240, 975, 375);
    connect(cmdGridClose, &QPushButton::clicked, this, &ScheduleGrid::closeClicked);
    hide();
}

void ScheduleGrid::showMonths(std::span<const ScheduleLine> months) {
    const int n = static_cast<int>(months.size());
    const bool scrollBar = n > kShownLines;
    std::optional<int> heightTwips;
    if (!scrollBar) heightTwips = 445 + RowsTwips(n);
    present(kMonthlyGrid, months, scrollBar, heightTwips, scrollBar ? 320 : 0);
}

void ScheduleGrid::showYears(std::span<const ScheduleLine> years, bool partYear) {
    const int lines = static_cast<int>(years.size());
    const int wholeYears = lines - (partYear ? 1 : 0);
    // Up to ten whole years every row is in view, the part year's row too.
    std::optional<int> heightTwips;
    if (wholeYears <= kShownLines)
        heightTwips = wholeYears < 2 ? RowsTwips(wholeYears) + 625 : RowsTwips(lines) + 350;
    const bool scrollBar = lines > kShownLines;
    present(kAnnualGrid, years, scrollBar, heightTwips, scrollBar ? 330 : 100);
}

void ScheduleGrid::present(const ScheduleGridLayout& layout, std::span<const ScheduleLine> lines, bool scrollBar,
                           std::optional<int> heightTwips, int extraTwips) {
    PlaceTwips(this, kGridLeft, kGridTop, 5295, 3735);
    PlaceTwips(grdPayments, 0, 0, 5295, 3180);
    PlaceTwips(cmdGridClose, 2280, 3240, 975, 375);
    showInFront();

    grdPayments->clearContents();
    grdPayments->setColumnCount(4);
    grdPayments->setRowCount(static_cast<int>(lines.size()));
    QStringList labels;
    for (const char* heading : layout.headings) labels << QString::fromLatin1(heading);
    grdPayments->setHorizontalHeaderLabels(labels);
    if (!lines.empty()) grdPayments->setRowHeight(0, Twips(kHeadingRowTwips));
    grdPayments->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (heightTwips) {
        // Sized to its rows: the frame 500 twips taller, the button at its foot.
        grdPayments->resize(grdPayments->width(), Twips(*heightTwips));
        resize(width(), Twips(*heightTwips + 500));
        cmdGridClose->move(cmdGridClose->x(), Twips(*heightTwips + 500 - 480));
    }
    fill(lines);
    fitWidth(layout, scrollBar, extraTwips);
}

void ScheduleGrid::fill(std::span<const ScheduleLine> lines) {
    const QColor fixedColumn = palette().color(QPalette::Button);
    for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
        const ScheduleLine& line = lines[row];
        const QString cells[4] = {QString::number(line.number),
                                  QString::fromStdString(FormatGrouped(line.capital, kCellFormat)),
                                  QString::fromStdString(FormatGrouped(line.interest, kCellFormat)),
                                  QString::fromStdString(FormatGrouped(line.balance, kCellFormat))};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            item->setTextAlignment(Qt::AlignCenter);
            if (c == 0) item->setBackground(fixedColumn);
            grdPayments->setItem(row, c, item);
        }
    }
}

void ScheduleGrid::fitWidth(const ScheduleGridLayout& layout, bool scrollBar, int extraTwips) {
    // Each column is its heading's width in the window's font times its factor, but never
    // narrower than its heading or its widest figure needs within the margins the grid
    // draws them in.
    const QHeaderView* header = grdPayments->horizontalHeader();
    const QStyle* style = grdPayments->style();
    const int headingMargins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int cellMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grdPayments) + 1);
    const QFontMetrics headingFont(header->font());
    const QFontMetrics cellFont(grdPayments->font());
    int columns = 0;
    for (int c = 0; c < 4; ++c) {
        const QString heading = QString::fromLatin1(layout.headings[c]);
        int width = Twips(static_cast<int>(std::lround(TextTwips(font(), heading) * layout.factors[c])));
        width = std::max(width, headingFont.horizontalAdvance(heading) + headingMargins);
        for (int r = 0; r < grdPayments->rowCount(); ++r)
            if (const QTableWidgetItem* item = grdPayments->item(r, c))
                width = std::max(width, cellFont.horizontalAdvance(item->text()) + cellMargins);
        grdPayments->setColumnWidth(c, width);
        columns += width;
    }
    // The allowance beside the columns holds the whole scroll bar when there is one; the
    // grid's own border comes on top.
    int extra = Twips(extraTwips);
    if (scrollBar)
        extra = std::max(extra, style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grdPayments->verticalScrollBar()));
    const int gridWidth = columns + extra + 2 * grdPayments->frameWidth();
    grdPayments->resize(gridWidth, grdPayments->height());
    // The frame keeps its place unless the grid would then reach past the window's right
    // edge; then it moves left just far enough.
    const int left = std::max(0, std::min(Twips(kGridLeft), parentWidget()->width() - gridWidth));
    setGeometry(left, y(), gridWidth, height());
    cmdGridClose->move(gridWidth / 2 - Twips(488), cmdGridClose->y());
}

void ScheduleGrid::closeClicked() {
    grdPayments->clearContents();
    hide();
    emit closed();
}

}  // namespace gravon
