#pragma once
// The base of the property pages: the frame with its exports written through the shared export.

#include "session/register/PageFrame.h"

namespace real_estate {

class PropertyPage : public session::reg::PageFrame {
    Q_OBJECT
  protected:
    using PageFrame::PageFrame;
    void exportQuery(const QString& sql, const core::Params& params, const QString& title) override;
};

// The rows of a statement exported under the title, when there are any.
void exportWhenRows(const QString& sql, const core::Params& params, const QString& title);

}  // namespace real_estate
