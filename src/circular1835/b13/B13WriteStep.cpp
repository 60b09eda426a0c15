// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b13/B13WriteStep.h"

#include "circular1835/b12_b14/WorkRowFile.h"
#include "circular1835/b13/B13Layout.h"
#include "circular1835/b13/B13ReadStep.h"
#include "circular1835/b13/B13WorkRow.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Variables_Menu.h"

namespace circular1835 {

namespace {

bool isB13Date(const QString& column) {
    return column == QLatin1String("FECHA_PROCESO") || column == QLatin1String("FECHA_VCTO_CONTRATO");
}

class B13WriteBody : public WorkRowWriteBody<B13WorkRow> {
  public:
    // The database gives the rows in no order of its own: this one keeps each file alike.
    B13WriteBody()
        : WorkRowWriteBody(
              QStringLiteral("a.TIPO_INSTRUMENTO, a.ROL, a.CODIGO_IDENTIFICACION, a.FOLIO_INTERNO,"
                             " a.ITEM_OMD"),
              QStringLiteral("YQ_SUPER_B13"), b13AsWrittenColumns(), isB13Date) {}

    // The as-written row keeps the work row's values, not the file's truncated figures.
    bool write(const std::function<void(const QString&)>& line, QString& error) override {
        core::RecordValues values;
        row_.recordValues(values);
        QString record;
        if (!core::renderRecord(b13DetailLayout(), values, record, &error)) {
            error = row_.TIPO_INSTRUMENTO.str() + QLatin1Char(' ') + row_.ROL.str() +
                    row_.FOLIO_INTERNO.str() + QStringLiteral(": ") + error;
            return false;
        }
        line(record);
        values[QStringLiteral("EMPRESA")] = empresa_;
        values[QStringLiteral("FECHA_PROCESO")] = fecha_;
        values[QStringLiteral("TIPO_REGISTRO")] = 2;
        values[QStringLiteral("FOLIO_INTERNO")] = row_.FOLIO_INTERNO.str();
        values[QStringLiteral("ITEM_OMD")] = row_.ITEM_OMD;
        // A contract without an end date keeps none in the copy either.
        if (row_.FECHA_VCTO_CONTRATO == 0)
            values[QStringLiteral("FECHA_VCTO_CONTRATO")] = QVariant();
        insert_->insert(values);
        return true;
    }
};

}  // namespace

generator::WriteOutcome generaArchivoB13(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                         core::Progress& progress) {
    B13WriteBody body;
    return generator::runWriteStep(workRowFile(kCaptionGeneracionB13, QLatin1Char('V'), b13HeaderLayout(),
                                               b13TrailerLayout(), QStringLiteral("YQ_SUPER_B13")),
                                   form, bCierre, body, ui, progress);
}

bool exportaArchivoB13Csv(TDateTime fechaProceso, core::Ui& ui) {
    if (fechaProceso == 0)
        return false;
    const QStringList columns = b13AsWrittenColumns().mid(2);  // no company, no date
    const QString sql =
        QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
        QStringLiteral(" FROM YQ_SUPER_B13 WHERE Empresa = :empresa AND fecha_proceso = :fecha");
    const core::Params params{{QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario.trimmed()},
                              {QStringLiteral(":fecha"), core::ToQDate(fechaProceso)}};
    if (generator::countRows(sql, params) == 0)
        return false;
    return generator::exportCsv(sql, params, reports::exportSeparator(), QStringLiteral("Archivo B13"),
                                QStringLiteral("B13.csv"), kCaptionGeneracionB13, ui);
}

}  // namespace circular1835
