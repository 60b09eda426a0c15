#include "reports/preview/ReportPreviewControl.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/QtUi.h"
#include "core/Ui.h"
#include "reports/preview/ExportFilters.h"
#include "reports/preview/ReportRenderer.h"

namespace reports {

namespace {

constexpr int kPageGap = 10;  // pixels around and between the pages
constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 10;
constexpr double kThumbnailScale = 0.2;
const QString kPreparedFilter = QStringLiteral("Reporte preparado (*.xjvr);;Todos los archivos (*)");

}  // namespace

// ---- ReportPageView ---------------------------------------------------------------------------------

ReportPageView::ReportPageView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ReportPageView::setReport(const PreparedReport* report) {
    report_ = report;
    images_.clear();
    current_ = -1;
    fitZoom();
    updateScrollBars();
    showPage(0);
    viewport()->update();
}

double ReportPageView::pixelsPerPoint() const {
    return zoom_ * logicalDpiX() / 72.0;
}

void ReportPageView::setZoom(double factor) {
    mode_ = ZoomMode::Default;
    factor = qBound(kMinZoom, factor, kMaxZoom);
    if (factor == zoom_) {
        emit zoomChanged(zoom_);
        return;
    }
    const int page = current_;
    zoom_ = factor;
    images_.clear();
    updateScrollBars();
    showPage(page);
    viewport()->update();
    emit zoomChanged(zoom_);
}

void ReportPageView::setZoomMode(ZoomMode mode) {
    mode_ = mode;
    const int page = current_;
    fitZoom();
    updateScrollBars();
    showPage(page);
    viewport()->update();
    emit zoomChanged(zoom_);
}

void ReportPageView::setHighlight(const QString& text) {
    if (text != highlight_) {
        highlight_ = text;
        images_.clear();
        viewport()->update();
    }
}

void ReportPageView::fitZoom() {
    if (mode_ == ZoomMode::Default || report_ == nullptr || report_->isEmpty()) {
        return;
    }
    const QSizeF page = report_->pageSize();
    const double dpi = logicalDpiX() / 72.0;
    const double byWidth = (viewport()->width() - 2.0 * kPageGap) / (page.width() * dpi);
    const double byHeight = (viewport()->height() - 2.0 * kPageGap) / (page.height() * dpi);
    const double factor = mode_ == ZoomMode::PageWidth ? byWidth : qMin(byWidth, byHeight);
    const double bounded = qBound(kMinZoom, factor, kMaxZoom);
    if (bounded != zoom_) {
        zoom_ = bounded;
        images_.clear();
    }
}

QRect ReportPageView::pageRect(int page) const {
    const QSizeF size = report_->pageSize() * pixelsPerPoint();
    const int w = qRound(size.width());
    const int h = qRound(size.height());
    const int contentWidth = qMax(viewport()->width(), w + 2 * kPageGap);
    return QRect((contentWidth - w) / 2, kPageGap + page * (h + kPageGap), w, h);
}

void ReportPageView::updateScrollBars() {
    if (report_ == nullptr || report_->isEmpty()) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
        return;
    }
    const QRect last = pageRect(report_->pageCount() - 1);
    const int contentHeight = last.bottom() + 1 + kPageGap;
    const int contentWidth = last.width() + 2 * kPageGap;
    verticalScrollBar()->setRange(0, qMax(0, contentHeight - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setRange(0, qMax(0, contentWidth - viewport()->width()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setSingleStep(20);
}

void ReportPageView::showPage(int page) {
    if (report_ == nullptr || report_->isEmpty()) {
        setCurrent(-1);
        return;
    }
    page = qBound(0, page, report_->pageCount() - 1);
    scrollingToPage_ = true;
    verticalScrollBar()->setValue(pageRect(page).top() - kPageGap);
    scrollingToPage_ = false;
    setCurrent(page);
}

void ReportPageView::setCurrent(int page) {
    if (page != current_) {
        current_ = page;
        emit currentPageChanged(page);
    }
}

void ReportPageView::scrollContentsBy(int dx, int dy) {
    QAbstractScrollArea::scrollContentsBy(dx, dy);
    viewport()->update();
    if (scrollingToPage_ || report_ == nullptr || report_->isEmpty()) {
        return;
    }
    // The page under the upper third of the view is the current one while the user scrolls.
    const int probe = verticalScrollBar()->value() + viewport()->height() / 3;
    const int stride = pageRect(1).top() - pageRect(0).top();
    setCurrent(qBound(0, (probe - kPageGap / 2) / qMax(1, stride), report_->pageCount() - 1));
}

void ReportPageView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    const int page = current_;
    const double before = zoom_;
    fitZoom();
    updateScrollBars();
    if (page >= 0) {
        showPage(page);
    }
    if (zoom_ != before) {
        emit zoomChanged(zoom_);
    }
}

const QImage& ReportPageView::pageImage(int page) const {
    auto it = images_.find(page);
    if (it == images_.end()) {
        it = images_.insert(page, renderPage(*report_, page, pixelsPerPoint(), highlight_));
    }
    return it.value();
}

void ReportPageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    if (report_ == nullptr || report_->isEmpty()) {
        return;
    }
    const QPoint offset(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect visible(offset, viewport()->size());
    for (int page = 0; page < report_->pageCount(); ++page) {
        const QRect rect = pageRect(page);
        if (rect.top() > visible.bottom()) {
            break;
        }
        if (!rect.intersects(visible)) {
            continue;
        }
        const QRect onScreen = rect.translated(-offset);
        painter.fillRect(onScreen.translated(2, 2), QColor(0, 0, 0, 60));
        painter.drawImage(onScreen.topLeft(), pageImage(page));
    }
}

void ReportPageView::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked();
    event->accept();
}

// ---- ReportPreviewControl --------------------------------------------------------------------------

ReportPreviewControl::ReportPreviewControl(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    splitter_ = new QSplitter(Qt::Horizontal, this);
    layout->addWidget(splitter_);

    side_ = new QWidget(splitter_);
    auto* sideLayout = new QVBoxLayout(side_);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    outline_ = new QTreeWidget(side_);
    outline_->setHeaderHidden(true);
    thumbnails_ = new QListWidget(side_);
    thumbnails_->setViewMode(QListView::IconMode);
    thumbnails_->setFlow(QListView::TopToBottom);
    thumbnails_->setMovement(QListView::Static);
    sideLayout->addWidget(outline_);
    sideLayout->addWidget(thumbnails_);

    view_ = new ReportPageView(splitter_);
    splitter_->addWidget(side_);
    splitter_->addWidget(view_);
    splitter_->setStretchFactor(1, 1);
    updateSidePanel();
    setFocusProxy(view_);

    connect(view_, &ReportPageView::currentPageChanged, this,
            [this](int page) { emit pageChanged(page + 1); });
    connect(view_, &ReportPageView::zoomChanged, this, &ReportPreviewControl::zoomChanged);
    connect(view_, &ReportPageView::doubleClicked, this, &ReportPreviewControl::doubleClicked);
    connect(outline_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { view_->showPage(item->data(0, Qt::UserRole).toInt()); });
    connect(thumbnails_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { view_->showPage(thumbnails_->row(item)); });
}

ReportPreviewControl::~ReportPreviewControl() = default;

const PreparedReport* ReportPreviewControl::prepared() const {
    return report_ != nullptr ? &report_->prepared() : nullptr;
}

void ReportPreviewControl::setReport(Report* report) {
    if (report != loaded_.get()) {
        loaded_.reset();
    }
    report_ = report;
    if (report_ != nullptr && report_->prepared().isEmpty() && report_->canPrepare()) {
        report_->prepare();
    }
    refresh();
}

void ReportPreviewControl::refresh() {
    view_->setReport(prepared());
    fillSidePanel();
}

void ReportPreviewControl::fillSidePanel() {
    outline_->clear();
    thumbnails_->clear();
    const PreparedReport* pages = prepared();
    if (pages == nullptr) {
        return;
    }
    std::vector<QTreeWidgetItem*> parents;
    for (const OutlineEntry& entry : pages->outline) {
        const size_t level = static_cast<size_t>(qMax(0, entry.level));
        parents.resize(qMin(parents.size(), level));
        auto* item = parents.empty() ? new QTreeWidgetItem(outline_) : new QTreeWidgetItem(parents.back());
        item->setText(0, entry.text);
        item->setData(0, Qt::UserRole, entry.page);
        parents.push_back(item);
    }
    if (thumbnailsVisible_) {
        for (int page = 0; page < pages->pageCount(); ++page) {
            const QImage image = renderPage(*pages, page, kThumbnailScale);
            auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(image)), QString::number(page + 1));
            thumbnails_->addItem(item);
            thumbnails_->setIconSize(image.size());
        }
    }
}

void ReportPreviewControl::updateSidePanel() {
    outline_->setVisible(outlineVisible_);
    thumbnails_->setVisible(thumbnailsVisible_);
    side_->setVisible(outlineVisible_ || thumbnailsVisible_);
    if (side_->isVisibleTo(this)) {
        splitter_->setSizes({outlineWidth_, qMax(1, width() - outlineWidth_)});
    }
}

int ReportPreviewControl::pageCount() const {
    const PreparedReport* pages = prepared();
    return pages != nullptr ? pages->pageCount() : 0;
}

int ReportPreviewControl::pageNo() const {
    return view_->currentPage() + 1;
}

void ReportPreviewControl::setPageNo(int pageNo) {
    view_->showPage(pageNo - 1);
}

void ReportPreviewControl::first() {
    setPageNo(1);
}

void ReportPreviewControl::prior() {
    setPageNo(pageNo() - 1);
}

void ReportPreviewControl::next() {
    setPageNo(pageNo() + 1);
}

void ReportPreviewControl::last() {
    setPageNo(pageCount());
}

double ReportPreviewControl::zoom() const {
    return view_->zoom();
}

void ReportPreviewControl::setZoom(double factor) {
    view_->setZoom(factor);
}

ZoomMode ReportPreviewControl::zoomMode() const {
    return view_->zoomMode();
}

void ReportPreviewControl::setZoomMode(ZoomMode mode) {
    view_->setZoomMode(mode);
}

void ReportPreviewControl::setOutlineVisible(bool visible) {
    outlineVisible_ = visible;
    updateSidePanel();
}

void ReportPreviewControl::setOutlineWidth(int width) {
    outlineWidth_ = qMax(0, width);
    updateSidePanel();
}

void ReportPreviewControl::setThumbnailsVisible(bool visible) {
    const bool changed = visible != thumbnailsVisible_;
    thumbnailsVisible_ = visible;
    if (changed) {
        fillSidePanel();
    }
    updateSidePanel();
}

bool ReportPreviewControl::print() {
    const PreparedReport* pages = prepared();
    if (pages == nullptr || pages->isEmpty()) {
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pages->name);
    printer.setPageLayout(pages->pageLayout);
    int from = 1;
    int to = 0;
    if (report_->printDialog) {
        QPrintDialog dialog(&printer, this);
        dialog.setMinMax(1, pages->pageCount());
        if (core::refusedDuringRun() || dialog.exec() != QDialog::Accepted) {
            return false;
        }
        if (printer.printRange() == QPrinter::PageRange) {
            from = printer.fromPage();
            to = printer.toPage();
        } else if (printer.printRange() == QPrinter::CurrentPage) {
            from = to = pageNo();
        }
    }
    if (!printPages(*pages, printer, from, to)) {
        core::ui().error(QStringLiteral("Imprimir"), QStringLiteral("No se pudo imprimir el reporte"));
        return false;
    }
    return true;
}

bool ReportPreviewControl::loadFromFile() {
    const QString fileName =
        core::ui().openFileName(QStringLiteral("Abrir Reporte"), QString(), kPreparedFilter);
    return !fileName.isEmpty() && loadFromFile(fileName);
}

bool ReportPreviewControl::loadFromFile(const QString& fileName) {
    auto loaded = std::make_unique<Report>();
    if (!loaded->prepared().loadFromFile(fileName)) {
        core::ui().error(QStringLiteral("Abrir Reporte"),
                         QStringLiteral("El archivo %1 no es un reporte preparado").arg(fileName));
        return false;
    }
    loaded->name = loaded->prepared().name;
    loaded->pageLayout = loaded->prepared().pageLayout;
    if (report_ != nullptr) {
        loaded->previewOptions = report_->previewOptions;
        loaded->printDialog = report_->printDialog;
    }
    loaded_ = std::move(loaded);
    report_ = loaded_.get();
    refresh();
    emit reportLoaded();
    return true;
}

bool ReportPreviewControl::saveToFile() {
    const PreparedReport* pages = prepared();
    if (pages == nullptr) {
        return false;
    }
    QString fileName = core::ui().saveFileName(QStringLiteral("Grabar Reporte"), QString(), kPreparedFilter);
    if (fileName.isEmpty()) {
        return false;
    }
    if (!fileName.contains(QLatin1Char('.'))) {
        fileName += QStringLiteral(".xjvr");
    }
    return saveToFile(fileName);
}

bool ReportPreviewControl::saveToFile(const QString& fileName) {
    const PreparedReport* pages = prepared();
    if (pages == nullptr || !pages->saveToFile(fileName)) {
        core::ui().error(QStringLiteral("Grabar Reporte"),
                         QStringLiteral("No se pudo grabar el archivo %1").arg(fileName));
        return false;
    }
    return true;
}

void ReportPreviewControl::find() {
    bool ok = false;
    const QString text = QInputDialog::getText(
        this, QStringLiteral("Buscar"), QStringLiteral("Texto a buscar:"), QLineEdit::Normal, QString(), &ok);
    if (ok && !text.isEmpty() && !find(text)) {
        core::ui().information(QStringLiteral("Buscar"),
                               QStringLiteral("No se encontró el texto \"%1\"").arg(text));
    }
}

bool ReportPreviewControl::find(const QString& text) {
    const PreparedReport* pages = prepared();
    const QList<int> found = pages != nullptr ? pages->pagesContaining(text) : QList<int>();
    view_->setHighlight(found.isEmpty() ? QString() : text);
    if (found.isEmpty()) {
        return false;
    }
    const int current = view_->currentPage();
    int target = found.first();
    for (int page : found) {
        if (page > current) {
            target = page;
            break;
        }
    }
    view_->showPage(target);
    return true;
}

bool ReportPreviewControl::pageSetup() {
    if (report_ == nullptr) {
        return false;
    }
    QPrinter printer;
    // The dialog starts from the paper the pages are on, which may have turned landscape.
    const PreparedReport* pages = prepared();
    printer.setPageLayout(pages != nullptr && !pages->isEmpty() ? pages->pageLayout : report_->pageLayout);
    QPageSetupDialog dialog(&printer, this);
    if (core::refusedDuringRun() || dialog.exec() != QDialog::Accepted) {
        return false;
    }
    if (!report_->canPrepare()) {
        core::ui().information(QStringLiteral("Setear Pagina"),
                               QStringLiteral("Un reporte abierto desde un archivo conserva su página"));
        return false;
    }
    report_->pageLayout = printer.pageLayout();
    report_->orientationFixed = true;  // the user chose it
    report_->prepare();
    refresh();
    return true;
}

bool ReportPreviewControl::exportTo(const ExportFilter& filter) {
    const PreparedReport* pages = prepared();
    return pages != nullptr && filter.run && filter.run(*pages);
}

}  // namespace reports
