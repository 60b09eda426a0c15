#include "tsa/params/ProcessVersionWindow.h"

#include <QComboBox>
#include <QLineEdit>

#include "core/db/Query.h"
#include "session/register/RegisterChecks.h"

namespace tsa::params {

bool ProcessVersionWindow::showVersion(core::Query& q, const std::function<void(const core::Query&)>& rest) {
    q.exec();
    if (!q.next())
        return false;
    editor_.cancel();
    ed_Cod_proceso->setEditText(q.asString(0).trimmed());
    edFechaDesde->setText(session::reg::dateText(q.asDate(1)));
    edFechaHasta->setText(session::reg::dateText(q.asDate(2)));
    rest(q);
    editor_.browse();
    return true;
}

}  // namespace tsa::params
