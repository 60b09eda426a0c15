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

void addAnnexEntry(const char* name, const QString& caption, const QString& formName,
                   std::function<QWidget*()> create, QSize size) {
    session::MenuEntry entry;
    entry.name = QString::fromLatin1(name);
    entry.caption = caption;
    entry.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1122")};
    entry.formName = formName;
    entry.create = std::move(create);
    entry.size = size;
    session::MenuCatalog::add(std::move(entry));
}

}  // namespace

void addMenuEntries() {
    addAnnexEntry(
        "AnexoNro11", QStringLiteral("Anexo Nro. 1"), QStringLiteral("FrmgeneraAnexo1"),
        [] { return new TFrmGeneraAnexo1(postingDeployment()); }, QSize(442, 340));
    addAnnexEntry(
        "AnexoNro12", QStringLiteral("Anexo Nro. 2"), QStringLiteral("FrmgeneraAnexo2"),
        [] { return new TFrmGeneraAnexo2(postingDeployment()); }, QSize(440, 260));
    addAnnexEntry(
        "AnexoNro13", QStringLiteral("Anexo Nro. 3"), QStringLiteral("FrmgeneraAnexo3"),
        [] { return new TFrmGeneraAnexo3(postingDeployment()); }, QSize(440, 260));
    addAnnexEntry(
        "Anexo11", QStringLiteral("Anexo 1 VAR"), QStringLiteral("FrmGeneraAnexo1VAR"),
        [] { return new TFrmGeneraAnexo1VAR; }, QSize(430, 216));
    addAnnexEntry(
        "Anexo21", QStringLiteral("Anexo 2 VAR"), QStringLiteral("FrmGeneraAnexo2VAR"),
        [] { return new TFrmGeneraAnexo2VAR; }, QSize(430, 216));
    addAnnexEntry(
        "Anexo31", QStringLiteral("Anexo 3 VAR"), QStringLiteral("FrmGeneraAnexo3VAR"),
        [] { return new TFrmGeneraAnexo3VAR; }, QSize(430, 216));

    session::MenuEntry operaciones;
    operaciones.name = QStringLiteral("XJV_SVS_02_01");
    operaciones.caption = QStringLiteral("Carga de archivos de Operaciones (Solo VaR -SVS) ");
    operaciones.path = {QStringLiteral("Circulares"), QStringLiteral("Circular 1122")};
    operaciones.formName = QStringLiteral("frmCargaOperacionesVaR");
    operaciones.create = [] { return new TfrmCargaOperacionesVaR; };
    operaciones.mode = session::OpenMode::Modal;
    session::MenuCatalog::add(std::move(operaciones));
}

}  // namespace annexes_var
