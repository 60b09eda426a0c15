#include "annexes_var/MenuEntries.h"

#include <QCoreApplication>
#include <functional>

#include "annexes_var/annexes/TFrmGeneraAnexo1.h"
#include "annexes_var/annexes/TFrmGeneraAnexo2.h"
#include "annexes_var/annexes/TFrmGeneraAnexo3.h"
#include "annexes_var/annexes/TFrmGeneraAnexoVAR.h"
#include "annexes_var/operations/TfrmCargaOperacionesVaR.h"
#include "session/shell/MenuCatalog.h"

namespace annexes_var {

namespace {

// A deployment that runs the program under the name "CONTABILIDAD" posts the annexes.
bool postingDeployment() {
    return QCoreApplication::applicationName().compare(QLatin1String("CONTABILIDAD"), Qt::CaseInsensitive) ==
           0;
}

}  // namespace

void addMenuEntries() {
    using session::newForm;
    const QStringList circular{QStringLiteral("Circulares"), QStringLiteral("Circular 1122")};
    // clang-format off
    session::MenuCatalog::addAll({
        {"AnexoNro11", "Anexo Nro. 1", circular, "FrmgeneraAnexo1",
         [] {return new TFrmGeneraAnexo1(postingDeployment()); }, {442, 340}},
        {"AnexoNro12", "Anexo Nro. 2", circular, "FrmgeneraAnexo2",
         [] {return new TFrmGeneraAnexo2(postingDeployment()); }, {440, 260}},
        {"AnexoNro13", "Anexo Nro. 3", circular, "FrmgeneraAnexo3",
         [] {return new TFrmGeneraAnexo3(postingDeployment()); }, {440, 260}},
        {"Anexo11", "Anexo 1 VAR", circular, "FrmGeneraAnexo1VAR", newForm<TFrmGeneraAnexo1VAR>, {430, 216}},
        {"Anexo21", "Anexo 2 VAR", circular, "FrmGeneraAnexo2VAR", newForm<TFrmGeneraAnexo2VAR>, {430, 216}},
        {"Anexo31", "Anexo 3 VAR", circular, "FrmGeneraAnexo3VAR", newForm<TFrmGeneraAnexo3VAR>, {430, 216}},
        {"XJV_SVS_02_01", "Carga de archivos de Operaciones (Solo VaR -SVS) ", circular,
         "frmCargaOperacionesVaR", newForm<TfrmCargaOperacionesVaR>, {}, session::MenuRow::Modal},
    });
    // clang-format on
}

}  // namespace annexes_var
