#include "real_estate/pages/PropertyPage.h"

#include <memory>

#include "reports/loads/FileLoadWindow.h"
#include "reports/export/QueryExports.h"
#include "session/dialogs/ModalDialog.h"
#include "session/shell/RunningForm.h"

namespace real_estate {

void PropertyPage::openLoad() {
    std::unique_ptr<reports::FileLoadWindow> load(createLoad());
    session::execModal(*load);
}

void PropertyPage::exportQuery(const QString& sql, const core::Params& params, const QString& title) {
    // The export lets the page's events through: the page stays until it ends.
    const session::RunningForm run(*this);
    if (!run)
        return;
    reports::exportQueryRows(sql, params, title);
}

}  // namespace real_estate
