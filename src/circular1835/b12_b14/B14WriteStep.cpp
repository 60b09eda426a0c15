#include "circular1835/b12_b14/B14WriteStep.h"

#include <memory>

#include "circular1835/b12_b14/B14Layout.h"
#include "circular1835/b12_b14/B14ReadStep.h"
#include "circular1835/b12_b14/B14WorkRow.h"
#include "core/DateTime.h"
#include "core/db/WorkTable.h"
#include "reports/export/TemplateFile.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

class B14WriteBody : public generator::WriteBody {
  public:
    int count(const generator::WriteRun& run) override {
        const generator::Scope s = scope(run);
        return generator::countRows(sql(s), params(run, s));
    }
    void begin(const generator::WriteRun&) override {
        insert_ = std::make_unique<generator::AsWrittenInsert>(
            QStringLiteral("YQ_SUPER_B14"), b14AsWrittenColumns(),
            [](const QString& column) { return column == QLatin1String("FECHA_PROCESO"); });
    }
    void open(const generator::WriteRun& run) override {
        const generator::Scope s = scope(run);
        empresa_ = run.empresaUsuario;
        fecha_ = run.form.fechaProceso;
        reader_ =
            std::make_unique<core::WorkTableReader>(dmBaseDatos().Conexion_BaseDatos, sql(s), params(run, s));
    }
    bool next() override { return reader_->next(); }
    bool write(const std::function<void(const QString&)>& line, QString& error) override {
        reader_->read(row_);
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

  private:
    static generator::Scope scope(const generator::WriteRun& run) {
        return generator::scopeOf(run, QStringLiteral("a."), QString());
    }
    static QString sql(const generator::Scope& s) {
        return QStringLiteral("SELECT ") + core::selectColumns(B14WorkRow::table(), QStringLiteral("a.")) +
               QStringLiteral(" FROM YQ_SUP_1835_B14 a WHERE a.FECHA_PROCESO = :fecha") + s.sql +
               QStringLiteral(
                   " ORDER BY a.CARTERA, a.FOLIO_INSTRU_GARANTIA, a.ITEM_INSTRU_GARANTIA, "
                   "a.IDENTIFICADOR_GARANTIA");
    }
    static core::Params params(const generator::WriteRun& run, const generator::Scope& s) {
        core::Params p{{QStringLiteral(":fecha"), core::ToQDate(run.form.fechaProceso)}};
        p << s.params;
        return p;
    }

    QString empresa_;
    TDateTime fecha_ = 0;
    B14WorkRow row_;
    std::unique_ptr<core::WorkTableReader> reader_;
    std::unique_ptr<generator::AsWrittenInsert> insert_;
};

}  // namespace

generator::WriteOutcome generaArchivoB14(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                         core::Progress& progress) {
    generator::WriteFile file;
    file.caption = kCaptionGeneracionB14;
    file.letter = QLatin1Char('G');
    file.header = &b14HeaderLayout();
    file.trailer = &b14TrailerLayout();
    file.asWrittenTable = QStringLiteral("YQ_SUPER_B14");
    file.missingPortfolio = QStringLiteral("Seleccione Cartera");
    file.missingFolder = QStringLiteral("Seleccione Directorio Destino");
    file.missingIdentity = QStringLiteral("No Existe Información para Código de Identidad") +
                           DM_Variables_Menu().sEmpresa_Usuario.trimmed();
    B14WriteBody body;
    return generator::runWriteStep(file, form, bCierre, body, ui, progress);
}

bool exportaArchivoB14Csv(TDateTime fechaProceso, core::Ui& ui) {
    if (fechaProceso == 0)
        return false;
    const QString sql =
        QStringLiteral("SELECT * FROM YQ_SUPER_B14 WHERE Empresa = :empresa AND fecha_proceso = :fecha");
    const core::Params params{{QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario.trimmed()},
                              {QStringLiteral(":fecha"), core::ToQDate(fechaProceso)}};
    if (generator::countRows(sql, params) == 0)
        return false;
    return generator::exportCsv(sql, params, reports::exportSeparator(), QStringLiteral("Archivo B14"),
                                QStringLiteral("B14.csv"), kCaptionGeneracionB14, ui);
}

}  // namespace circular1835
