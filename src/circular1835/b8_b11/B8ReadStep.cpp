#include "circular1835/b8_b11/B8ReadStep.h"

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/CountedSelection.h"
#include "circular1835/WorkRowReadBody.h"
#include "circular1835/b8_b11/B8Selection.h"
#include "circular1835/b8_b11/B8WorkRow.h"
#include "core/db/Query.h"
#include "core/db/WorkTable.h"

namespace circular1835 {

namespace {

class B8ReadBody : public WorkRowReadBody<B8WorkRow> {
  public:
    // Rows entered by hand and those of codes "J00" and "O00" are not the step's to replace.
    generator::Scope scope(const ReadRun& run, const QString& prefix, bool deleting) override {
        generator::Scope s = generator::scopeOf(run, prefix);
        if (deleting) {
            s.sql += QStringLiteral(" AND ") + prefix +
                     QStringLiteral("TIPO_INVERSION NOT IN ('J00', 'O00') AND ") + prefix +
                     QStringLiteral("INGRESO_MANUAL <> 'S'");
        }
        return s;
    }
    void setUp(const ReadRun& run) override {
        scope_ = B8Scope{run.form.fechaProceso,      run.form.consolida, run.empresaUsuario,
                         run.form.cartera.trimmed(), run.empresas,       run.carteras};
        fecha_ = run.form.fechaProceso;
        // Asked of the user's company, whatever company a consolidated row is of.
        dl1092_ = DM_FuncionesMemory().transaccion_implica_Mem(run.empresaUsuario, QStringLiteral("DL1092"));
    }
    // No totals: nothing is summed, even where the split gives rows.
    int count(const ReadRun&) override {
        const B8Statement summed = b8SummedStatement(scope_);
        const int rows = filas_.open(summed.sql, summed.params);
        totalsEmpty_ = rows == 0 || filas_.row().asInt(QStringLiteral("Hay_Totales")) == 0;
        if (totalsEmpty_) {
            filas_.close();
            return 0;
        }
        return rows;
    }
    void open(const ReadRun&, core::Query& q) override { filas_.handTo(q); }
    bool nextRow(const ReadRun&, core::Query& q) override { return !totalsEmpty_ && filas_.nextIn(q); }
    void tearDown(const ReadRun&) override { filas_.close(); }
    bool derive(const core::Query& r, ErrorList&) override {
        row_.reset();
        row_.EMPRESA = r.asString(0);
        row_.CARTERA = r.asString(1);
        row_.FECHA_PROCESO = fecha_;
        row_.TIPO_INVERSION = r.asString(2);
        row_.VALOR_FINAL = r.asDouble(3);
        row_.VALOR_COSTO_AMORTIZADO = r.asDouble(4);
        row_.VALOR_RAZONABLE = r.asDouble(5);
        row_.VALOR_EEFF = r.asDouble(6);
        row_.VALOR_CUI = r.asDouble(7);
        row_.VALOR_OTRCLA = r.asDouble(8);
        row_.VALOR_FILIAL = r.asDouble(9);
        row_.VALOR_COLIGADA = r.asDouble(10);
        if (b8NotRepresentative(row_.TIPO_INVERSION, dl1092_)) {
            row_.VALOR_NO_RTPR = row_.VALOR_FINAL;
        } else {
            row_.VALOR_RTPR = row_.VALOR_FINAL;
        }
        row_.INGRESO_MANUAL = QStringLiteral("N");
        return true;
    }

  private:
    B8Scope scope_;
    TDateTime fecha_ = 0;
    bool dl1092_ = false;
    bool totalsEmpty_ = false;
    CountedSelection filas_;
};

}  // namespace

const generator::ReadFile& b8ReadFile() {
    static const generator::ReadFile file = [] {
        generator::ReadFile f;
        f.archivo = QStringLiteral("B8");
        f.caption = kCaptionGeneracionB8;
        f.workTable = QStringLiteral("YQ_SUP_1835_B8");
        f.missingPortfolio = QStringLiteral("Seleccione una Cartera");
        f.noRows = QStringLiteral("No existen datos para procesar ");
        f.noRowsTitle = kCaptionGeneracionB8;
        f.replaceQuestion = QStringLiteral("Generación de Archivo Ya Existe, ¿Reemplaza?");
        f.folderProcess = QStringLiteral("SVS-1835");
        f.consolidatesCompanies = true;
        return f;
    }();
    return file;
}

generator::ReadOutcome ejecutaLecturaB8(const generator::Inputs& form, generator::ErrorList& errores,
                                        const generator::ReadOptions& opciones) {
    B8ReadBody body;
    return generator::runReadStep(b8ReadFile(), form, errores, body, opciones);
}

}  // namespace circular1835
