// unity-build: separate (its file-local names repeat those of a file beside it)
#include "circular1835/b3_b4_b6/B6WriteStep.h"

#include <QDate>
#include <QHash>
#include <memory>

#include "circular1835/b3_b4_b6/B6Layout.h"
#include "circular1835/b3_b4_b6/B6ReadStep.h"
#include "circular1835/b3_b4_b6/B6WorkRow.h"
#include "generator/GeneratorFile.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

struct Selection {
    QString sql;
    core::Params params;
};

Selection selectionB6(const generator::WriteRun& run) {
    Selection s;
    const generator::Scope scope = generator::scopeOf(run, QStringLiteral("a."), QString());
    s.sql = QStringLiteral("SELECT ") + core::selectColumns(B6WorkRow::table(), QStringLiteral("a.")) +
            QStringLiteral(" FROM YQ_SUP_1835_B6 a WHERE a.FECHA_PROCESO = :fecha") + scope.sql +
            QStringLiteral(" ORDER BY a.FECHA_PROCESO, a.EMPRESA, a.CARTERA, a.CODIGO_INVERSION, a.ITEM_ORDEN,"
                           " a.NEMOTECNICO");
    s.params.append({QStringLiteral(":fecha"), core::ToQDate(run.form.fechaProceso)});
    s.params << scope.params;
    return s;
}

class B6WriteBody : public generator::WriteBody {
  public:
    int count(const generator::WriteRun& run) override {
        const Selection s = selectionB6(run);
        return generator::countRows(s.sql, s.params);
    }
    // The portfolio of the first row the file writes of the user's company; none: no letter.
    QString groupLetter(const generator::WriteRun& run) override {
        const Selection s = selectionB6(run);
        core::Query q = db().query();
        q.prepare(QStringLiteral("SELECT CARTERA FROM (") + s.sql.section(QStringLiteral(" ORDER BY "), 0, 0) +
                  QStringLiteral(") t WHERE EMPRESA = :grupoEmpresa ORDER BY FECHA_PROCESO, EMPRESA, CARTERA,"
                                 " CODIGO_INVERSION, ITEM_ORDEN, NEMOTECNICO"));
        q.bindAll(s.params);
        q.bind(QStringLiteral(":grupoEmpresa"), run.empresaUsuario);
        q.exec();
        if (!q.next()) return QString();
        const QString cartera = q.asString(0).trimmed();
        q.finish();
        return generator::groupLetter(false, cartera, {});
    }
    void begin(const generator::WriteRun&) override {
        insert_ = std::make_unique<generator::AsWrittenInsert>(
            QStringLiteral("YQ_SUPER_B6"), b6AsWrittenColumns(),
            [](const QString& field) { return field == QLatin1String("FECHA_INFORME"); });
        reguladores_ = B6Regulators{};
    }
    void open(const generator::WriteRun& run) override {
        const Selection s = selectionB6(run);
        reader_ = std::make_unique<core::WorkTableReader>(db(), s.sql, s.params);
    }
    bool next() override { return reader_->next(); }
    bool write(const std::function<void(const QString&)>& line, QString& error) override {
        reader_->read(row_);
        const B6Detail d = b6Detail(row_, std::ref(reguladores_));
        QString record;
        if (!core::renderRecord(b6DetailLayout(), d.file, record, &error)) {
            error = QStringLiteral("Inversión ") + row_.CODIGO_INVERSION.str() + QStringLiteral(": ") + error;
            return false;
        }
        line(record);
        insert_->insert(d.asWritten);
        return true;
    }

  private:
    B6WorkRow row_;
    B6Regulators reguladores_;
    std::unique_ptr<core::WorkTableReader> reader_;
    std::unique_ptr<generator::AsWrittenInsert> insert_;
};

}  // namespace

generator::WriteOutcome generaArchivoB6(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                        core::Progress& progress) {
    generator::WriteFile file;
    file.caption = kCaptionGeneracionB6;
    file.letter = QLatin1Char('O');
    file.header = &b6HeaderLayout();
    file.trailer = &b6TrailerLayout();
    file.asWrittenTable = QStringLiteral("YQ_SUPER_B6");
    file.missingPortfolio = QStringLiteral("Seleccione una Cartera");
    file.missingFolder = QStringLiteral("Seleccione Directorio Destino");
    file.missingIdentity = QStringLiteral("No Existe Información para Códigio de Identidad");
    B6WriteBody body;
    return generator::runWriteStep(file, form, bCierre, body, ui, progress);
}

bool exportaArchivoB6Csv(const QString& carpeta, core::Ui& ui) {
    const QString sql = QStringLiteral(
        "SELECT 2 AS TIPO, CODIGO_O_NOMBRE, NEMOTECNICO, PAIS, TIPO_INSTRUMENTO, UNIDAD_MONETARIA,"
        " VALOR_COSTO AS VALOR_COSTO_ACTUALIZADO, DEPRECIACION_ACUMULADA, VALOR_MERCADO AS VALOR_RAZONABLE, PROVISION,"
        " VALOR_FINAL, PROHIBICION, CLASIFICACION_RIESGO, FONDO, DESCRIPCION_FONDO, NOMBRE_CARTERA, CUSTODIA,"
        " CUSTODIA_INV, DESCRIPCION_CUSTODIA, SUSCEPTIBLES_DE_CUSTODIA, ACTIVO_MARGEN, TSA, METOD_CLASIF_VALORIZ_EEFF,"
        " CRITERIO_VALORIZACION, MODELO_VALORACION, MODELO_PROPIO_DETERIORO, FECHA_INFORME, DESCRIPCION_ACTIVOS,"
        " CLASIF_RIESGO_PAIS, TIPO_ACTIVO, COLIGADA_FILIAL_INMOB, REGULADOR FROM YQ_SUPER_B6");
    return generator::exportCsv(sql, QStringLiteral("Archivo B6"),
                                generator::copyProposal(carpeta, QStringLiteral("B6.csv")),
                                kCaptionGeneracionB6, ui);
}

}  // namespace circular1835
