#pragma once
// The base of the property pages: the frame with its exports written through the shared export.

#include "real_estate/pages/PageFrame.h"

namespace reports {
class FileLoadWindow;
}

namespace real_estate {

class PropertyPage : public PageFrame {
    Q_OBJECT
  public:
    // The page's load window, owned by the page while shown and freed when it closes.
    void openLoad() override;

  protected:
    using PageFrame::PageFrame;
    void exportQuery(const QString& sql, const core::Params& params, const QString& title) override;
    // A new load window handed what it needs from the page: every page loads from a file.
    virtual reports::FileLoadWindow* createLoad() = 0;
};

}  // namespace real_estate
