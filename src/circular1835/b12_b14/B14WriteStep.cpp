#include "circular1835/b12_b14/B14WriteStep.h"

#include "circular1835/b12_b14/B14Layout.h"
#include "circular1835/b12_b14/B14ReadStep.h"
#include "circular1835/b12_b14/B14WorkRow.h"
#include "circular1835/b12_b14/WorkRowFile.h"
#include "core/Ui.h"

namespace circular1835 {

namespace {

class B14WriteBody : public WorkRowWriteBody<B14WorkRow> {
  public:
    B14WriteBody()
        : WorkRowWriteBody(QStringLiteral("a.CARTERA, a.FOLIO_INSTRU_GARANTIA, a.ITEM_INSTRU_GARANTIA,"
                                          " a.IDENTIFICADOR_GARANTIA"),
                           QStringLiteral("YQ_SUPER_B14"), b14AsWrittenColumns(),
                           [](const QString& column) { return column == QLatin1String("FECHA_PROCESO"); }) {}

    // The portfolio's client entity must be known too, although the header reports the user's
    // company.
    bool prepare(const generator::WriteRun& run, core::Ui& ui) override {
        generator::FileCompany cliente;
        if (generator::reportingCompany(run.empresaUsuario, run.carteraEmpresa, cliente))
            return true;
        ui.error(kCaptionGeneracionB14, missingIdentity());
        return false;
    }

    // The record and its as-written row carry the work row's values as they stand.
    bool write(const std::function<void(const QString&)>& line, QString& error) override {
        core::RecordValues values;
        row_.recordValues(values);
        QString record;
        if (!core::renderRecord(b14DetailLayout(), values, record, &error)) {
            error = QStringLiteral("Folio ") + QString::number(row_.FOLIO_INSTRU_GARANTIA, 'f', 0) +
                    QStringLiteral(": ") + error;
            return false;
        }
        line(record);
        values[QStringLiteral("EMPRESA")] = empresa_;
        values[QStringLiteral("FECHA_PROCESO")] = fecha_;
        values[QStringLiteral("TIPO_REGISTRO")] = 2;
        insert_->insert(values);
        return true;
    }
};

}  // namespace

generator::WriteOutcome generaArchivoB14(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                         core::Progress& progress) {
    B14WriteBody body;
    generator::WriteFile file = workRowFile(kCaptionGeneracionB14, QLatin1Char('G'), b14HeaderLayout(),
                                            b14TrailerLayout(), QStringLiteral("YQ_SUPER_B14"));
    file.headerCompany = generator::HeaderCompany::UserCompany;
    return generator::runWriteStep(file, form, bCierre, body, ui, progress);
}

bool exportaArchivoB14Csv(TDateTime fechaProceso, core::Ui& ui) {
    return exportAsWrittenCsv(QStringLiteral("YQ_SUPER_B14"), QStringLiteral("B14"), kCaptionGeneracionB14,
                              fechaProceso, ui);
}

}  // namespace circular1835
