#include "annexes_var/annexes/AnnexFileWrite.h"

#include <memory>

#include "generator/GeneratorFile.h"
#include "core/db/Database.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/dmBaseDatos.h"

namespace annexes_var {

namespace gen = generator;

namespace {

bool isVar(AnnexFileKind kind) {
    return kind == AnnexFileKind::A1Var || kind == AnnexFileKind::A2Var || kind == AnnexFileKind::A3Var;
}

int annexNumber(AnnexFileKind kind) {
    switch (kind) {
        case AnnexFileKind::A1:
        case AnnexFileKind::A1Var:
            return 1;
        case AnnexFileKind::A2:
        case AnnexFileKind::A2Var:
            return 2;
        default:
            return 3;
    }
}

// Fund shares are reported elsewhere: annexes 2 and 3 leave them out of their files.
QString notFundShares(const QString& instrumentColumn) {
    return QStringLiteral(
               " AND %1 NOT IN (SELECT fx.Codigo_Sistema FROM YQ_SYS_EQUIVALEN fx WHERE fx.Codigo_Proceso ="
               " 'SUPER' AND fx.Codigo_Objeto = 'INSTRUM' AND fx.Codigo_Equiv IN ('CFM', 'CFI'))")
        .arg(instrumentColumn);
}

// The rows of a debt annex whose operation item, valuation at the date, instrument and operation
// header all exist.
QString debtSelection(AnnexFileKind kind) {
    const QString table =
        annexNumber(kind) == 1 ? QStringLiteral("YQ_SUP_1122_ANEXO1") : QStringLiteral("YQ_SUP_1122_ANEXO2");
    QString sql = QStringLiteral(
                      "SELECT a.*, b.Valor_Nominal AS Nominal_Compra, c.Valor_Pte_MC_Mdo AS Valor_Pte_Mercado"
                      " FROM %1 a"
                      " JOIN YQ_TRA_OMD_DET_RF b ON b.Empresa = a.Empresa AND b.Cartera = a.Cartera"
                      " AND b.Transaccion = a.Transaccion AND b.Folio_Interno = a.Folio_interno"
                      " AND b.Item_Omd = a.Item_OMD"
                      " JOIN YQ_RES_MERCADO c ON c.Empresa = a.Empresa AND c.Cartera = a.Cartera"
                      " AND c.Transaccion = a.Transaccion AND c.Folio_Interno = a.Folio_interno"
                      " AND c.Item_Omd = a.Item_OMD AND c.Fecha_Cierre = :fechaValor"
                      " JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = b.Instrumento"
                      " JOIN YQ_TRA_OMD d ON d.Empresa = b.Empresa AND d.Transaccion = b.Transaccion"
                      " AND d.Folio_Interno = b.Folio_Interno"
                      " WHERE a.FECHA_PROCESO = :fechaAnexo")
                      .arg(table);
    if (annexNumber(kind) == 2)
        sql += notFundShares(QStringLiteral("b.Instrumento"));
    if (isVar(kind)) {
        sql += QStringLiteral(
            " AND EXISTS (SELECT 1 FROM YQ_SUP_148_FOLIOS e WHERE e.Empresa = a.Empresa"
            " AND e.Transaccion = a.Transaccion AND e.Folio_Interno = a.Folio_interno"
            " AND e.Item_Omd = a.Item_OMD AND e.Fecha_Cierre = :fechaVar)");
    }
    return sql;
}

QString equitySelection(AnnexFileKind kind) {
    QString sql =
        isVar(kind)
            ? QStringLiteral(
                  "SELECT a.*, c.Valor_Mercado FROM YQ_SUP_1122_ANEXO3 a"
                  " JOIN (SELECT Empresa, Cartera, Nemotecnico, SUM(Valor_Mercado) AS Valor_Mercado"
                  " FROM YQ_RES_VALORIZA_RV WHERE Fecha_Cierre = :fechaValor"
                  " GROUP BY Empresa, Cartera, Nemotecnico) c ON c.Empresa = a.Empresa"
                  " AND c.Cartera = a.Cartera AND c.Nemotecnico = a.Nemotecnico"
                  " WHERE a.FECHA_PROCESO = :fechaAnexo")
            : QStringLiteral("SELECT a.* FROM YQ_SUP_1122_ANEXO3 a WHERE a.FECHA_PROCESO = :fechaAnexo");
    return sql + notFundShares(QStringLiteral("a.Instrumento"));
}

// A rate as its sign and its magnitude; 'zeroIsNegative' writes a rate of 0 with "-".
void putRate(core::RecordValues& v, const QString& column, double rate, bool zeroIsNegative) {
    const bool negative = zeroIsNegative ? rate <= 0 : rate < 0;
    v.insert(column + QStringLiteral("_Signo"), negative ? QStringLiteral("-") : QStringLiteral("+"));
    v.insert(column, rate);
}

// The text columns a detail writes as stored.
QStringList equityTexts() {
    return {QStringLiteral("Cuenta_Fecu"),
            QStringLiteral("Rut_txt"),
            QStringLiteral("Dv_txt"),
            QStringLiteral("Nemotecnico"),
            QStringLiteral("Serie"),
            QStringLiteral("Prohibicion"),
            QStringLiteral("Clasif_Riesgo_Cpa"),
            QStringLiteral("Clasif_Riesgo_Cierre")};
}

QStringList debtTexts() {
    return equityTexts() << QStringLiteral("Moneda_Equiv") << QStringLiteral("Sujeto_Pacto")
                         << QStringLiteral("Clasif_Inv");
}

class AnnexWriteBody : public gen::WriteBody {
  public:
    AnnexWriteBody(AnnexFileKind kind, AnnexErrorList& errores)
        : kind_(kind), layouts_(annexFileLayouts(kind)), errores_(errores) {}

    bool prepare(const gen::WriteRun& run, core::Ui&) override {
        if (run.form.consolida)
            DM_Global_Var().sCartera = run.carteraEmpresa;
        if (isVar(kind_))
            errores_.clear();
        fecha_ = run.form.fechaProceso;
        const gen::Scope scope = gen::scopeOf(run, QStringLiteral("a."), QString());
        sql_ = (annexNumber(kind_) == 3 ? equitySelection(kind_) : debtSelection(kind_)) + scope.sql;
        params_ = scope.params;
        const QDate fecha = core::ToQDate(fecha_);
        params_.prepend({QStringLiteral(":fechaAnexo"), fecha});
        // Each use of the date has a name of its own: some drivers bind a name once.
        if (sql_.contains(QLatin1String(":fechaValor")))
            params_.append({QStringLiteral(":fechaValor"), fecha});
        if (sql_.contains(QLatin1String(":fechaVar")))
            params_.append({QStringLiteral(":fechaVar"), fecha});
        return true;
    }
    QString groupLetter(const gen::WriteRun&) override { return QString(); }
    int count(const gen::WriteRun&) override { return gen::countRows(sql_, params_); }
    void open(const gen::WriteRun&) override {
        query_ = std::make_unique<core::Query>(dmBaseDatos().Conexion_BaseDatos.query());
        query_->prepare(
            sql_ + (annexNumber(kind_) == 3
                        ? QStringLiteral(" ORDER BY a.Cartera, a.Nemotecnico")
                        : QStringLiteral(" ORDER BY a.Cuenta_Fecu, a.Cartera, a.Folio_interno, a.Item_OMD")));
        query_->bindAll(params_);
        query_->exec();
    }
    bool next() override { return query_->next(); }

    bool write(const std::function<void(const QString&)>& line, QString& error) override {
        const core::Query& q = *query_;
        core::RecordValues v;
        QString tipo = q.asString(QStringLiteral("Tipo_Instrum"));
        if (isVar(kind_)) {
            DM_ComunInversiones().Busca_Equivalencia(QStringLiteral("SUPERVAR"), QStringLiteral("INSTRUM"),
                                                     q.asString(QStringLiteral("Instrumento")), fecha_, tipo);
            if (tipo.trimmed().isEmpty()) {
                errores_.Inserta_Errores(
                    QStringLiteral("Equivalencia"),
                    QStringLiteral("NO Existe Equivalencia(INSTRUM)(SUPERVAR), Instrumento : ") +
                        q.asString(QStringLiteral("Instrumento")),
                    {q.asString(QStringLiteral("Nemotecnico")), q.asString(QStringLiteral("Emisor")),
                     q.asString(QStringLiteral("Instrumento")), q.asString(QStringLiteral("Serie"))});
                return true;
            }
        }
        v.insert(annex_key::Tipo, tipo);
        const QStringList texts = annexNumber(kind_) == 3 ? equityTexts() : debtTexts();
        for (const QString& name : texts)
            v.insert(name, q.asString(name));
        if (annexNumber(kind_) == 3)
            equityValues(q, v);
        else
            debtValues(q, v);
        QString record;
        if (!core::renderRecord(*layouts_.detail, v, record, &error)) {
            error =
                QStringLiteral("Cartera %1, nemotécnico %2: ")
                    .arg(q.asString(QStringLiteral("Cartera")), q.asString(QStringLiteral("Nemotecnico"))) +
                error;
            return false;
        }
        line(record);
        return true;
    }

    void trailer(core::RecordValues& values) override {
        using namespace annex_key;
        values.insert(SumaCpa, sumCpa_);
        values.insert(SumaAjuste, sumAjuste_);
        values.insert(SumaMdo, sumMdo_);
        values.insert(SumaFinal, sumFinal_);
        values.insert(SumaCosto, sumCosto_);
        values.insert(SumaLibro, sumLibro_);
        values.insert(SumaBursatil, sumBursatil_);
        values.insert(SumaProvision, sumProvision_);
    }

  private:
    void debtValues(const core::Query& q, core::RecordValues& v) {
        const bool annex1 = annexNumber(kind_) == 1;
        v.insert(QStringLiteral("Fecha_Emision"), q.asDate(QStringLiteral("Fecha_Emision")));
        v.insert(QStringLiteral("Fecha_Compra"), q.asDate(QStringLiteral("Fecha_Compra")));
        v.insert(QStringLiteral("Plazo_Vcto"), q.asDouble(QStringLiteral("Plazo_Vcto")));
        v.insert(QStringLiteral("Valor_Nominal"), q.asDouble(QStringLiteral("Valor_Nominal")));
        if (annex1)
            v.insert(QStringLiteral("Nominal_Vigente"), q.asDouble(QStringLiteral("Nominal_Vigente")));
        v.insert(QStringLiteral("Valor_Invertido_MC"), q.asDouble(QStringLiteral("Valor_Invertido_MC")));
        putRate(v, QStringLiteral("Tir_Cpa"), q.asDouble(QStringLiteral("Tir_Cpa")), false);
        // Annex 1 writes a market rate of 0 with "-"; annex 2 with "+".
        putRate(v, QStringLiteral("Tir_Mdo"), q.asDouble(QStringLiteral("Tir_Mdo")), annex1);
        const double cpa = q.asDouble(QStringLiteral("Valor_Pte_MC_Cpa"));
        const double mdo = q.asDouble(QStringLiteral("Valor_Pte_MC_Mdo"));
        const double finalMc = q.asDouble(QStringLiteral("Valor_Final_MC"));
        // The VaR file of annex 2 writes the stored adjustment; the others recompute it in thousands.
        const double ajuste =
            kind_ == AnnexFileKind::A2Var ? q.asDouble(QStringLiteral("Ajuste_Mercado")) : finalMc - cpa;
        v.insert(QStringLiteral("Valor_Pte_MC_Cpa"), cpa);
        v.insert(QStringLiteral("Valor_Pte_MC_Mdo"), mdo);
        v.insert(annex_key::Ajuste, ajuste);
        v.insert(annex_key::Valor, isVar(kind_) ? q.asDouble(QStringLiteral("Valor_Pte_Mercado")) : finalMc);
        sumCpa_ += cpa;
        sumAjuste_ += ajuste;
        sumMdo_ += mdo;
        sumFinal_ += finalMc;
    }

    void equityValues(const core::Query& q, core::RecordValues& v) {
        const double costo = q.asDouble(QStringLiteral("Valor_Costo"));
        const double libro = q.asDouble(QStringLiteral("Valor_Libro"));
        const double bursatil = q.asDouble(QStringLiteral("Valor_Bursatil"));
        const double finalValor = q.asDouble(QStringLiteral("Valor_Final"));
        // The annex keeps the provision in pesos; its file writes it in thousands, its VaR file as kept.
        const double provision =
            isVar(kind_) ? q.asDouble(QStringLiteral("Provision"))
                         : DM_Comun().redondeo_moneda(QStringLiteral("CLP"),
                                                      q.asDouble(QStringLiteral("Provision")) / 1000, fecha_);
        v.insert(QStringLiteral("Unidades"), q.asDouble(QStringLiteral("Unidades")));
        v.insert(QStringLiteral("Pres_Bursatil"), q.asDouble(QStringLiteral("Pres_Bursatil")));
        v.insert(QStringLiteral("Valor_Costo"), costo);
        v.insert(QStringLiteral("Valor_Libro"), libro);
        v.insert(QStringLiteral("Valor_Bursatil"), bursatil);
        v.insert(annex_key::Provision, provision);
        v.insert(annex_key::Valor, isVar(kind_) ? q.asDouble(QStringLiteral("Valor_Mercado")) : finalValor);
        sumCosto_ += costo;
        sumLibro_ += libro;
        sumBursatil_ += bursatil;
        sumProvision_ += provision;
        sumFinal_ += finalValor;
    }

    AnnexFileKind kind_;
    const AnnexFileLayouts& layouts_;
    AnnexErrorList& errores_;
    TDateTime fecha_ = 0;
    QString sql_;
    core::Params params_;
    std::unique_ptr<core::Query> query_;
    double sumCpa_ = 0, sumAjuste_ = 0, sumMdo_ = 0, sumFinal_ = 0;
    double sumCosto_ = 0, sumLibro_ = 0, sumBursatil_ = 0, sumProvision_ = 0;
};

}  // namespace

QString annexFileName(AnnexFileKind kind, TDateTime fechaProceso) {
    return gen::fileName(QStringLiteral("A%1").arg(annexNumber(kind)), QStringLiteral("yyMM"), fechaProceso,
                         QString(), QStringLiteral(".TXT"));
}

gen::WriteOutcome writeAnnexFile(AnnexFileKind kind, const QString& caption, const gen::Inputs& form,
                                 AnnexErrorList& errores, core::Ui& ui, core::Progress& progress) {
    const AnnexFileLayouts& layouts = annexFileLayouts(kind);
    gen::WriteFile f;
    f.caption = caption;
    f.prefix = QStringLiteral("A%1").arg(annexNumber(kind));
    f.dateFormat = QStringLiteral("yyMM");
    f.header = layouts.header;
    f.trailer = layouts.trailer;
    f.missingPortfolio = QStringLiteral("Seleccione una Cartera");
    f.missingDate = QStringLiteral("Seleccione Fecha Proceso");
    f.missingFolder = QStringLiteral("Seleccione Directorio destino");
    f.missingIdentity = QStringLiteral("No Existe Información para Códigio de Identidad");
    AnnexWriteBody body(kind, errores);
    return gen::runWriteStep(f, form, DM_Global_Var().bCierre, body, ui, progress);
}

}  // namespace annexes_var
