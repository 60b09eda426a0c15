#include "circular1835/b12_b14/WorkRowFile.h"

#include "reports/export/TemplateFile.h"
#include "session/DM_Variables_Menu.h"

namespace circular1835 {

QString missingIdentity() {
    return QStringLiteral("No Existe Información para Código de Identidad") +
           DM_Variables_Menu().sEmpresa_Usuario.trimmed();
}

generator::WriteFile workRowFile(const QString& caption, QChar letter, const core::RecordLayout& header,
                                 const core::RecordLayout& trailer, const QString& asWrittenTable) {
    generator::WriteFile file;
    file.caption = caption;
    file.letter = letter;
    file.header = &header;
    file.trailer = &trailer;
    file.asWrittenTable = asWrittenTable;
    file.missingPortfolio = QStringLiteral("Seleccione Cartera");
    file.missingFolder = QStringLiteral("Seleccione Directorio Destino");
    file.missingIdentity = missingIdentity();
    return file;
}

bool exportAsWrittenCsv(const QString& asWrittenTable, const QString& archivo, const QString& caption,
                        TDateTime fechaProceso, core::Ui& ui) {
    if (fechaProceso == 0)
        return false;
    // The table is one of the files' own, never a typed name.
    const QString sql = QStringLiteral("SELECT * FROM %1 WHERE Empresa = :empresa AND fecha_proceso = :fecha")
                            .arg(asWrittenTable);
    const core::Params params{{QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario.trimmed()},
                              {QStringLiteral(":fecha"), core::ToQDate(fechaProceso)}};
    if (generator::countRows(sql, params) == 0)
        return false;
    return generator::exportCsv(sql, params, reports::exportSeparator(), QStringLiteral("Archivo ") + archivo,
                                archivo + QStringLiteral(".csv"), caption, ui);
}

}  // namespace circular1835
