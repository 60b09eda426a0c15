#pragma once
// The control that shows a prepared report: the pages one under the other at a zoom, with an
// optional outline (the group headers) and thumbnails at its left. The preview window drives it;
// it prints, saves and loads prepared reports, searches text and runs the page setup.

#include <QAbstractScrollArea>
#include <QHash>
#include <QImage>
#include <QWidget>
#include <memory>

#include "reports/preview/ExportFilters.h"
#include "reports/preview/Report.h"

#include "core/QtForward.h"

namespace reports {

// The pages, painted through ReportRenderer into images kept for the current zoom.
class ReportPageView : public QAbstractScrollArea {
    Q_OBJECT
  public:
    explicit ReportPageView(QWidget* parent = nullptr);

    void setReport(const PreparedReport* report);  // not owned; call again after it changes
    int currentPage() const { return current_; }   // 0-based, -1 without pages
    void showPage(int page);

    double zoom() const { return zoom_; }
    void setZoom(double factor);  // leaves the page-width and whole-page modes
    ZoomMode zoomMode() const { return mode_; }
    void setZoomMode(ZoomMode mode);
    double pixelsPerPoint() const;
    void setHighlight(const QString& text);

  signals:
    void currentPageChanged(int page);
    void zoomChanged(double factor);
    void doubleClicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QRect pageRect(int page) const;  // in content coordinates
    void fitZoom();
    void updateScrollBars();
    void setCurrent(int page);
    const QImage& pageImage(int page) const;

    const PreparedReport* report_ = nullptr;
    double zoom_ = 1;
    ZoomMode mode_ = ZoomMode::Default;
    int current_ = -1;
    bool scrollingToPage_ = false;
    QString highlight_;
    mutable QHash<int, QImage> images_;
};

class ReportPreviewControl : public QWidget {
    Q_OBJECT
  public:
    explicit ReportPreviewControl(QWidget* parent = nullptr);
    ~ReportPreviewControl() override;

    // The report shown (not owned); it is prepared when it has no pages yet. nullptr clears.
    void setReport(Report* report);
    Report* report() const { return report_; }
    // Shows the report's pages again after it was prepared anew.
    void refresh();

    int pageCount() const;
    int pageNo() const;          // 1-based; 0 without pages
    void setPageNo(int pageNo);  // clamped to 1 .. pageCount
    void first();
    void prior();
    void next();
    void last();

    double zoom() const;
    void setZoom(double factor);  // 0.25 .. 10
    ZoomMode zoomMode() const;
    void setZoomMode(ZoomMode mode);

    bool outlineVisible() const { return outlineVisible_; }
    void setOutlineVisible(bool visible);
    int outlineWidth() const { return outlineWidth_; }
    void setOutlineWidth(int width);
    bool thumbnailsVisible() const { return thumbnailsVisible_; }
    void setThumbnailsVisible(bool visible);

    // Printing goes through the print dialog when the report asks for it. False when cancelled.
    bool print();
    // A prepared report from a file chosen in an Open dialog; the control then shows it instead.
    bool loadFromFile();
    bool loadFromFile(const QString& fileName);
    // The prepared report to a file chosen in a Save dialog.
    bool saveToFile();
    bool saveToFile(const QString& fileName);
    // Asks the text and goes to the next page that holds it (from the top again after the last).
    void find();
    bool find(const QString& text);
    // The printer's page-setup dialog; the report is laid out again on the new paper.
    bool pageSetup();
    // Exports through a filter of the registry.
    bool exportTo(const ExportFilter& filter);

    ReportPageView* pageView() const { return view_; }

  signals:
    void pageChanged(int pageNo);
    void zoomChanged(double factor);
    void doubleClicked();
    void reportLoaded();

  private:
    const PreparedReport* prepared() const;
    void fillSidePanel();
    void updateSidePanel();

    Report* report_ = nullptr;
    std::unique_ptr<Report> loaded_;  // a report read from a file
    QSplitter* splitter_;
    QWidget* side_;
    QTreeWidget* outline_;
    QListWidget* thumbnails_;
    ReportPageView* view_;
    bool outlineVisible_ = false;
    int outlineWidth_ = 180;
    bool thumbnailsVisible_ = false;
};

}  // namespace reports
