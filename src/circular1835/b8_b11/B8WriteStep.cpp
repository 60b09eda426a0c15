#include "circular1835/b8_b11/B8WriteStep.h"

#include <memory>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b8_b11/B8Layout.h"
#include "circular1835/b8_b11/B8ReadStep.h"
#include "circular1835/b8_b11/B8Selection.h"
#include "core/DateTime.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace circular1835 {

namespace {

struct Selection {
    QString sql;
    core::Params params;
};

// The work rows summed per code; with the external rows, a UNION (equal sums collapse) in code order.
Selection selectionB8(const generator::WriteRun& run, bool externas) {
    Selection s;
    const generator::Scope scope = generator::scopeOf(run, QStringLiteral("a."), QString());
    QString sums;
    for (const QString& amount : b8Amounts())
        sums += QStringLiteral(", ") + b8Sum(QStringLiteral("a.") + amount) + QStringLiteral(" AS ") + amount;
    s.sql = QStringLiteral("SELECT a.TIPO_INVERSION AS TIPO_INVERSION") + sums +
            QStringLiteral(" FROM YQ_SUP_1835_B8 a WHERE a.FECHA_PROCESO = :fecha") + scope.sql +
            QStringLiteral(" GROUP BY a.TIPO_INVERSION");
    s.params.append({QStringLiteral(":fecha"), core::ToQDate(run.form.fechaProceso)});
    s.params << scope.params;
    if (externas) {
        s.sql += QStringLiteral(" UNION SELECT e.TIPO_DE_INVERSION AS TIPO_INVERSION");
        for (const char* column :
             {"VALOR_FINAL", "INVERSIONES_REPRESENTATIVAS_DE_RT_PR",
              "INVERSIONES_NO_REPRESENTATIVAS_DE_RT_PR", "TOTAL_COSTO_AMORTIZADO", "TOTAL_VALOR_RAZONABLE",
              "TOTAL_EFECTIVO_EQUIVALENTE", "TOTAL_INSTRUMENTOS_CUI_APV", "TOTAL_INST_OTRAS_CLASIF",
              "TOTAL_SOC_FILIALES", "TOTAL_COLIGADAS"})
            s.sql += QStringLiteral(", ") + b8Sum(QStringLiteral("e.") + QLatin1String(column));
        s.sql += QStringLiteral(
            " FROM YQ_EXTERNA_B8 e WHERE e.PERIODO = :periodo GROUP BY e.TIPO_DE_INVERSION"
            " ORDER BY TIPO_INVERSION");
        int y = 0, m = 0, d = 0;
        core::DecodeDate(run.form.fechaProceso, y, m, d);
        s.params.append({QStringLiteral(":periodo"), y * 100 + m});
    }
    return s;
}

class B8WriteBody : public generator::WriteBody {
  public:
    bool prepare(const generator::WriteRun& run, core::Ui&) override {
        externas_ =
            DM_FuncionesMemory().transaccion_implica_Mem(run.empresaUsuario, QStringLiteral("CARGAEXT"));
        return true;
    }
    int count(const generator::WriteRun& run) override {
        const Selection s = selectionB8(run, externas_);
        return generator::countRows(s.sql, s.params);
    }
    void begin(const generator::WriteRun&) override {
        insert_ =
            std::make_unique<generator::AsWrittenInsert>(QStringLiteral("YQ_SUPER_B8"), b8AsWrittenColumns());
    }
    void open(const generator::WriteRun& run) override {
        const Selection s = selectionB8(run, externas_);
        query_ = std::make_unique<core::Query>(dmBaseDatos().Conexion_BaseDatos);
        query_->prepare(s.sql);
        query_->bindAll(s.params);
        query_->exec();
    }
    bool next() override { return query_->next(); }
    bool write(const std::function<void(const QString&)>& line, QString& error) override {
        const QString tipo = query_->asString(0).trimmed();
        core::RecordValues values;
        values.insert(QStringLiteral("TIPO_INVERSION"), tipo);
        const QStringList& amounts = b8Amounts();
        for (int i = 0; i < amounts.size(); ++i)
            values.insert(amounts[i], query_->asDouble(i + 1));
        QString record;
        if (!core::renderRecord(b8DetailLayout(), values, record, &error)) {
            error = QStringLiteral("Tipo Inversión ") + tipo + QStringLiteral(": ") + error;
            return false;
        }
        line(record);
        insert_->number(0, 2);
        insert_->text(1, tipo);
        for (int i = 0; i < amounts.size(); ++i)
            insert_->number(i + 2, DM_Comun().Redondeo(0, query_->asDouble(i + 1)));
        insert_->exec();
        return true;
    }

  private:
    bool externas_ = false;
    std::unique_ptr<core::Query> query_;
    std::unique_ptr<generator::AsWrittenInsert> insert_;
};

}  // namespace

generator::WriteOutcome generaArchivoB8(const generator::Inputs& form, bool bCierre, core::Ui& ui,
                                        core::Progress& progress) {
    generator::WriteFile file;
    file.caption = kCaptionGeneracionB8;
    file.letter = QLatin1Char('C');
    file.header = &b8HeaderLayout();
    file.trailer = &b8TrailerLayout();
    file.asWrittenTable = QStringLiteral("YQ_SUPER_B8");
    file.missingPortfolio = QStringLiteral("Seleccione Cartera");
    file.missingFolder = QStringLiteral("Seleccione Directorio Destino");
    file.missingIdentity = QStringLiteral("No Existe Información para Código de Identidad");
    B8WriteBody body;
    return generator::runWriteStep(file, form, bCierre, body, ui, progress);
}

bool exportaArchivoB8Csv(const QString& carpeta, core::Ui& ui) {
    return generator::exportCsv(QStringLiteral("SELECT * FROM YQ_SUPER_B8"), QStringLiteral("Archivo B8"),
                                generator::copyProposal(carpeta, QStringLiteral("B8.csv")),
                                kCaptionGeneracionB8, ui);
}

}  // namespace circular1835
