#include "circular1743/files/OperationsFile.h"

#include "circular1743/files/AnnexFileBody.h"

#include <QDate>
#include <memory>

#include "circular1743/files/InitialPositionFile.h"
#include "generator/GeneratorFile.h"
#include "core/RecordLayout.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/startup/RunId.h"

namespace circular1743 {

namespace gen = generator;

namespace {

using core::FieldKind;
using core::RecordLayout;

constexpr int kVaLength = 148;

const RecordLayout kVaHeader =
    gen::headerLayout(QStringLiteral("VA encabezado"), kVaLength, gen::HeaderName::AsStored);
const RecordLayout kVaTrailer = gen::trailerLayout(QStringLiteral("VA término"), kVaLength);
const RecordLayout kVaDetail{
    QStringLiteral("VA detalle"),
    kVaLength,
    {
        {1, 1, FieldKind::Constant, QStringLiteral("2")},
        {2, 3, FieldKind::Text, QStringLiteral("TRANSACCION")},
        {5, 6, FieldKind::Digits, QStringLiteral("FOLIO")},
        {11, 2, FieldKind::Digits, QStringLiteral("ITEM")},
        {13, 10, FieldKind::Text, QStringLiteral("CARTERA")},
        {23, 30, FieldKind::Text, QStringLiteral("FONDO")},
        {53, 30, FieldKind::Text, QStringLiteral("NEMOTECNICO")},
        {83, 7, FieldKind::Amount, QStringLiteral("TASA_MERCADO"), 4},
        {90, 15, FieldKind::Constant, QStringLiteral("+00000000000000")},
        {105, 17, FieldKind::Amount, QStringLiteral("PRECIO"), 6},
        {122, 10, FieldKind::Blanks, QString()},
        {132, 17, FieldKind::Amount, QStringLiteral("VALOR_UF"), 4,
         core::field_rule::Signed | core::field_rule::PlusAboveZeroOnly},
    }};

const bool kVaRegistered = [] {
    for (const RecordLayout* l : {&kVaHeader, &kVaDetail, &kVaTrailer})
        core::registerLayout(l);
    return true;
}();

// The registered folios with their market row, those without any market row (never written: their
// value is zero), and the equity valuations. The first part fixes the columns' types: the price is
// a decimal one, or an equity's price would lose its decimals. %1 and %2 stand for the selection filter of
// the first and third parts.
const char* const kOperations = R"(
SELECT f.Empresa, f.Transaccion, f.Folio_Interno, f.Item_Omd, f.Fecha_Cierre, m.Cartera, m.Nemotecnico,
       m.Tasa_Mercado_Mdo, m.Valor_Pte_UM_Mdo, m.Moneda_Instrum, 0.0 AS Precio_Mdo
  FROM YQ_SUP_148_FOLIOS f
  JOIN YQ_RES_MERCADO m ON m.Fecha_Cierre = f.Fecha_Cierre AND m.Empresa = f.Empresa
   AND m.Transaccion = f.Transaccion AND m.Folio_Interno = f.Folio_Interno AND m.Item_Omd = f.Item_Omd
 WHERE f.Fecha_Cierre = :fecha1%1
UNION
SELECT f.Empresa, f.Transaccion, f.Folio_Interno, f.Item_Omd, f.Fecha_Cierre, ' ', ' ', 0, 0, '               ', 0
  FROM YQ_SUP_148_FOLIOS f
 WHERE f.Fecha_Cierre = :fecha2
   AND NOT EXISTS (SELECT 1 FROM YQ_RES_MERCADO m WHERE m.Empresa = f.Empresa AND m.Transaccion = f.Transaccion
                   AND m.Folio_Interno = f.Folio_Interno AND m.Item_Omd = f.Item_Omd)
UNION
SELECT r.Empresa, 'PRV', '0', 0, r.Fecha_Cierre, r.Cartera, r.Nemotecnico, 0, r.Valor_Mercado,
       r.Moneda_Precio_Mdo, r.Precio_Mdo
  FROM YQ_RES_VALORIZA_RV r
 WHERE r.Fecha_Cierre = :fecha3%2)";

gen::Scope vaSelection(const gen::WriteRun& run) {
    const QDate fecha = core::ToQDate(run.form.fechaProceso);
    const gen::Scope market =
        gen::scopeOf(run.form.consolida, run.empresaUsuario, run.form.cartera, run.empresas, run.carteras,
                     QStringLiteral("m."), QStringLiteral("m"));
    const gen::Scope equity =
        gen::scopeOf(run.form.consolida, run.empresaUsuario, run.form.cartera, run.empresas, run.carteras,
                     QStringLiteral("r."), QStringLiteral("r"));
    gen::Scope s;
    s.sql = QString::fromLatin1(kOperations).arg(market.sql, equity.sql);
    for (const char* name : {":fecha1", ":fecha2", ":fecha3"})
        s.params.append({QLatin1String(name), fecha});
    s.params << market.params << equity.params;
    return s;
}

class OperationsBody : public AnnexWriteBody {
  public:
    // The file reads the same every time: by company, operation and portfolio.
    explicit OperationsBody(gen::ErrorList& errores)
        : AnnexWriteBody(errores, vaSelection, QStringLiteral("1, 2, 3, 4, 6, 7")) {}

    bool prepare(const gen::WriteRun& run, core::Ui&) override {
        // The portfolio that reports a consolidated file is the run's, for the steps that follow.
        if (run.form.consolida)
            DM_Global_Var().sCartera = run.carteraEmpresa;
        return true;
    }
    bool write(const std::function<void(const QString&)>& line, QString& error) override;
};

bool OperationsBody::write(const std::function<void(const QString&)>& line, QString& error) {
    const core::Query& q = *query_;
    const QString nemotecnico = q.asString(6).trimmed();
    errores_.setHolding(nemotecnico, QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "));
    const QString transaccion = q.asString(1).trimmed();
    const QString folio = q.asString(2).trimmed();
    const double item = q.asDouble(3);
    const double valor = q.asDouble(8);
    if (valor == 0) {
        errores_.Inserta_Errores(QStringLiteral("Lectura: "),
                                 QStringLiteral("Valor Mercado en CERO ... Trans. :") + transaccion +
                                     QStringLiteral(" F.I.: ") + folio + QStringLiteral(" Item : ") +
                                     QString::number(item, 'g', 15));
        return true;
    }
    const QString moneda = q.asString(9).trimmed();
    double valorUf = valor;
    if (moneda != QLatin1String("UF")) {
        QString modulo, mensaje;
        bool ok = false;
        DM_Leer_Valor_Cambio().conversion_unidad_mon(moneda, QStringLiteral("UF"), QStringLiteral("BC"),
                                                     fecha_, valor, valorUf, modulo, mensaje, ok);
        if (!ok) {
            errores_.Inserta_Errores(modulo, mensaje);
            return true;
        }
    }
    bool numero = false;
    const double folioNumero = folio.toDouble(&numero);
    if (!numero) {
        error = QStringLiteral("Folio %1 no es un número").arg(folio);
        return false;
    }
    const QString cartera = q.asString(5).trimmed();
    core::RecordValues v;
    v.insert(QStringLiteral("TRANSACCION"), transaccion);
    v.insert(QStringLiteral("FOLIO"), folioNumero);
    v.insert(QStringLiteral("ITEM"), item);
    v.insert(QStringLiteral("CARTERA"), cartera);
    // Also in a consolidated run, the fund is the session company's portfolio.
    v.insert(QStringLiteral("FONDO"), reportedFundName(empresa_, cartera));
    v.insert(QStringLiteral("NEMOTECNICO"), nemotecnico);
    v.insert(QStringLiteral("TASA_MERCADO"), q.asDouble(7));
    v.insert(QStringLiteral("PRECIO"), q.asDouble(10));
    v.insert(QStringLiteral("VALOR_UF"), valorUf);
    QString record;
    if (!core::renderRecord(kVaDetail, v, record, &error)) {
        error = QStringLiteral("Trans. %1, folio %2, ítem %3: ")
                    .arg(transaccion, folio, QString::number(item, 'g', 15)) +
                error;
        return false;
    }
    line(record);
    return true;
}

}  // namespace

const AnnexLayouts& operationsLayouts() {
    static const AnnexLayouts l{&kVaHeader, &kVaDetail, &kVaTrailer};
    return l;
}

gen::WriteOutcome writeOperationsFile(const gen::Inputs& form, gen::ErrorList& errores, core::Ui& ui,
                                      core::Progress& progress) {
    gen::WriteFile f;
    f.caption = kOperationsCaption;
    f.prefix = QStringLiteral("VA");
    f.dateFormat = QStringLiteral("yyMM");
    f.header = &kVaHeader;
    f.trailer = &kVaTrailer;
    f.missingPortfolio = QStringLiteral("Seleccione una Cartera");
    f.missingFolder = QStringLiteral("Seleccione Directorio destino");
    f.missingIdentity = QStringLiteral("No Existe Información para Códigio de Identidad");
    OperationsBody body(errores);
    return gen::runWriteStep(f, form, DM_Global_Var().bCierre, body, ui, progress);
}

}  // namespace circular1743
