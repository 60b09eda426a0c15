#include "circular1743/files/InitialPositionFile.h"

#include "circular1743/files/AnnexFileBody.h"

#include <QDate>
#include <cmath>
#include <cstdint>
#include <memory>

#include "caches/B1OperationCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "circular1743/registers/UnderlyingName.h"
#include "generator/GeneratorFile.h"
#include "core/RecordLayout.h"
#include "core/db/Database.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"

namespace circular1743 {

namespace gen = generator;

namespace {

using core::FieldKind;
using core::RecordField;
using core::RecordLayout;

constexpr int kPiLength = 227;
constexpr unsigned kZeroDate = core::field_rule::ZeroDateAsZeros;
constexpr unsigned kAbsolute = core::field_rule::Absolute;

const RecordLayout kPiHeader =
    gen::headerLayout(QStringLiteral("PI encabezado"), kPiLength, gen::HeaderName::AsStored);
const RecordLayout kPiTrailer = gen::trailerLayout(QStringLiteral("PI término"), kPiLength);
const RecordLayout kPiDetail{QStringLiteral("PI detalle"),
                             kPiLength,
                             {
                                 {1, 1, FieldKind::Constant, QStringLiteral("2")},
                                 {2, 10, FieldKind::Text, QStringLiteral("CARTERA")},
                                 {12, 30, FieldKind::Text, QStringLiteral("FONDO")},
                                 {42, 8, FieldKind::Date, QStringLiteral("FECHA_OPERACION"), 0, kZeroDate},
                                 {50, 3, FieldKind::Text, QStringLiteral("TRANSACCION")},
                                 {53, 6, FieldKind::Digits, QStringLiteral("FOLIO")},
                                 {59, 2, FieldKind::Digits, QStringLiteral("ITEM")},
                                 {61, 9, FieldKind::Digits, QStringLiteral("RUT")},
                                 {70, 1, FieldKind::Text, QStringLiteral("DV")},
                                 {71, 30, FieldKind::Text, QStringLiteral("NEMOTECNICO")},
                                 {101, 30, FieldKind::Text, QStringLiteral("SERIE")},
                                 {131, 10, FieldKind::Text, QStringLiteral("INSTRUMENTO")},
                                 {141, 1, FieldKind::Text, QStringLiteral("TIPO_INSTRUM")},
                                 {142, 15, FieldKind::Amount, QStringLiteral("VALOR_NOMINAL"), 4},
                                 {157, 7, FieldKind::Amount, QStringLiteral("TASA_MERCADO"), 4, kAbsolute},
                                 {164, 8, FieldKind::Date, QStringLiteral("FECHA_EMISION"), 0, kZeroDate},
                                 {172, 8, FieldKind::Date, QStringLiteral("FECHA_VENCIMIENTO"), 0, kZeroDate},
                                 {180, 1, FieldKind::Text, QStringLiteral("TIPO_NOMINALES")},
                                 {181, 7, FieldKind::Amount, QStringLiteral("TASA_EMISION"), 4, kAbsolute},
                                 {188, 10, FieldKind::Text, QStringLiteral("TASA_BASE_PAR")},
                                 {198, 15, FieldKind::Text, QStringLiteral("MONEDA")},
                                 {213, 8, FieldKind::Date, QStringLiteral("PRIMER_DIVIDENDO"), 0, kZeroDate},
                                 {221, 7, FieldKind::Amount, QStringLiteral("SPREAD"), 4},
                             }};

const bool kPiRegistered = [] {
    for (const RecordLayout* l : {&kPiHeader, &kPiDetail, &kPiTrailer})
        core::registerLayout(l);
    return true;
}();

core::Database& piDb() {
    return dmBaseDatos().Conexion_BaseDatos;
}

// The six parts of the selection. %1 stands for the part's own parameter suffix, %2 for the
// portfolio filter on 'a'.
const char* const kHoldings = R"(
  FROM YQ_RES_MERCADO a
  JOIN YQ_TRA_OMD_DET_RF b ON b.Empresa = a.Empresa AND b.Transaccion = a.Transaccion
   AND b.Folio_Interno = a.Folio_Interno AND b.Item_Omd = a.Item_Omd
  JOIN YQ_FIN_INSTRUM h ON h.Cod_Instrumento = a.Instrumento%3
 WHERE a.Fecha_Cierre = :fecha%1 AND a.Empresa = :empresa%1 AND a.Fecha_Vcto >= :vcto%1
   AND a.Transaccion IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = 'COMPRA')
   AND a.Transaccion NOT IN (SELECT Codigo_Transaccion FROM YQ_SYS_TRAN_IMPLIC WHERE Implicancia = 'PACTO')%2)";

const char* const kCfm =
    "(SELECT Codigo_Sistema FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SUPER'"
    " AND Codigo_Objeto = 'INSTRUM' AND Codigo_Equiv = 'CFM')";

const char* const kSeries = R"(
SELECT a.Empresa AS Empresa, a.Transaccion AS Transaccion, a.Folio_Interno AS Folio_Interno,
       a.Item_Omd AS Item_Omd, a.Emisor AS Emisor, a.Instrumento AS Instrumento, a.Serie AS Serie,
       a.Nemotecnico AS Nemotecnico, b.Tipo_Instrum AS Tipo_Instrum, a.Valor_Nominal AS Valor_Nominal,
       b.Tasa_Mercado AS Tasa_Mercado, g.Tasa_Emision AS Tasa_Emision, a.Fecha_Emision AS Fecha_Emision,
       a.Fecha_Vcto AS Fecha_Vencimiento, g.Unidad_Mon AS Moneda_Instrum, g.Tipo_Nominales AS Tipo_Nominales,
       g.Tasa_Valor_PAR AS Tasa_Base_Par, b.Cartera AS Cartera, a.Fecha_Operacion AS Fecha_Operacion
  %3
   AND b.Tipo_Instrum = 'S' AND h.Tipo_Instrumento = 'RF'
)";

const char* const kOtherFixed = R"(
SELECT a.Empresa, a.Transaccion, a.Folio_Interno, a.Item_Omd, a.Emisor, a.Instrumento, a.Serie,
       a.Nemotecnico, b.Tipo_Instrum, a.Valor_Nominal, b.Tasa_Mercado, b.Tasa_Emision, a.Fecha_Emision,
       a.Fecha_Vcto, b.Moneda_Instrum, b.Tipo_Nominales, h.Tip_Tas_Valor_PAR, b.Cartera, a.Fecha_Operacion
  %3
   AND b.Tipo_Instrum NOT IN ('S', 'R') AND h.Tipo_Instrumento = 'RF' AND b.Instrumento NOT IN %4)";

const char* const kCfmFixed = R"(
SELECT a.Empresa, 'PRV', '0', 0, a.Emisor, 'CFM', ' ', a.Nemotecnico, 'R', SUM(a.Valor_Nominal), 0, 0,
       a.Fecha_Cierre, a.Fecha_Cierre, 'CLP', ' ', ' ', b.Cartera, a.Fecha_Cierre
  %3
   AND b.Tipo_Instrum NOT IN ('S', 'R') AND h.Tipo_Instrumento = 'RF' AND b.Instrumento IN %4
 GROUP BY a.Empresa, a.Emisor, a.Serie, a.Nemotecnico, b.Cartera, a.Fecha_Cierre)";

const char* const kVariable = R"(
SELECT a.Empresa, 'PRV', '0', 0, a.Emisor, a.Instrumento, ' ', a.Nemotecnico, 'R', SUM(a.Valor_Nominal), 0, 0,
       a.Fecha_Operacion, a.Fecha_Operacion, %5, ' ', ' ', b.Cartera, a.Fecha_Cierre
  %3
   AND b.Tipo_Instrum NOT IN ('S', 'R') AND h.Tipo_Instrumento = 'RV' AND b.Instrumento %6 %4
 GROUP BY a.Empresa, a.Emisor, a.Instrumento, a.Serie, a.Nemotecnico, a.Fecha_Operacion, b.Moneda_Instrum,
          b.Cartera, a.Fecha_Cierre)";

const char* const kEquity = R"(
SELECT a.Empresa, 'PRV', '0', 0, b.Codigo_Identidad, a.Instrumento, ' ', a.Nemotecnico, 'R', a.Cantidad, 0, 0,
       a.Fecha_Cierre, a.Fecha_Cierre, a.Moneda_Precio_Mdo, ' ', ' ', a.Cartera, a.Fecha_Cierre
  FROM YQ_RES_VALORIZA_RV a
  JOIN YQ_FIN_NEM_RVARI b ON b.Codigo_Nemotecnico = a.Nemotecnico AND b.Codigo_Instrumento = a.Instrumento
 WHERE a.Fecha_Cierre = :fecha%1 AND a.Empresa = :empresa%1%2)";

gen::Scope piSelection(const gen::WriteRun& run) {
    const QDate fecha = core::ToQDate(run.form.fechaProceso);
    gen::Scope s;
    QStringList parts;
    for (int i = 1; i <= 6; ++i) {
        const QString suffix = QString::number(i);
        QString filter;
        if (!run.form.consolida) {
            filter = QStringLiteral(" AND a.Cartera = :cartera") + suffix;
            s.params.append({QStringLiteral(":cartera") + suffix, run.form.cartera.trimmed()});
        } else if (!run.carteras.isEmpty()) {
            // A consolidated run without portfolios chosen takes every holding of the company.
            const core::InList in =
                core::makeInList(QStringLiteral("car") + suffix + QLatin1Char('_'), run.carteras);
            filter = QStringLiteral(" AND a.Cartera IN ") + in.sql;
            s.params << in.params;
        }
        s.params.append({QStringLiteral(":fecha") + suffix, fecha});
        s.params.append({QStringLiteral(":empresa") + suffix, run.empresaUsuario});
        const QString holdings = QString::fromLatin1(kHoldings).arg(
            suffix, filter,
            i == 1
                ? QStringLiteral("\n  JOIN YQ_FIN_DESCRIPTOR g ON g.Serie = a.Serie"
                                 " AND g.Codigo_Instrumento = a.Instrumento AND g.Codigo_Emisor = a.Emisor")
                : QString());
        if (i <= 5)
            s.params.append({QStringLiteral(":vcto") + suffix, fecha});
        const QString cfm = QString::fromLatin1(kCfm);
        switch (i) {
            case 1:
                parts << QString::fromLatin1(kSeries).replace(QStringLiteral("%3"), holdings);
                break;
            case 2:
                parts << QString::fromLatin1(kOtherFixed)
                             .replace(QStringLiteral("%3"), holdings)
                             .replace(QStringLiteral("%4"), cfm);
                break;
            case 3:
                parts << QString::fromLatin1(kCfmFixed)
                             .replace(QStringLiteral("%3"), holdings)
                             .replace(QStringLiteral("%4"), cfm);
                break;
            case 4:
            case 5:
                parts << QString::fromLatin1(kVariable)
                             .replace(QStringLiteral("%3"), holdings)
                             .replace(QStringLiteral("%4"), cfm)
                             .replace(QStringLiteral("%5"),
                                      i == 4 ? QStringLiteral("'CLP'") : QStringLiteral("b.Moneda_Instrum"))
                             .replace(QStringLiteral("%6"),
                                      i == 4 ? QStringLiteral("IN") : QStringLiteral("NOT IN"));
                break;
            default:
                parts << QString::fromLatin1(kEquity).arg(suffix, filter);
                break;
        }
    }
    s.sql = parts.join(QStringLiteral("\nUNION"));
    return s;
}

QString trimmedText(const core::Query& q, const char* column) {
    return q.asString(QLatin1String(column)).trimmed();
}

// The date of a mortgage bond's first dividend: coupon 1 of a variable-maturity series, else its
// issue date moved on by one payment period; any other series, or none found, has none (zero).
TDateTime firstDividend(const QString& nemotecnico, const QString& emisor, const QString& serie,
                        const QString& instrumento) {
    core::Query q = piDb().query();
    q.prepare(QStringLiteral(
        "SELECT Tipo_Vencimiento, Fecha_Emision, Periodo_Pago FROM YQ_FIN_DESCRIPTOR"
        " WHERE Serie = :serie AND Codigo_Instrumento = :instrumento AND Codigo_Emisor = :emisor"));
    q.bind(QStringLiteral(":serie"), serie);
    q.bind(QStringLiteral(":instrumento"), instrumento);
    q.bind(QStringLiteral(":emisor"), emisor);
    q.exec();
    if (!q.next() || trimmedText(q, "Tipo_Vencimiento") != QLatin1String("VA"))
        return 0;
    TDateTime fecha = 0;
    bool found = false;
    DM_ComunInversiones().leer_fecha_variable(nemotecnico, 1, fecha, found);
    if (found)
        return fecha;
    const TDateTime emision = q.asDate(QStringLiteral("Fecha_Emision"));
    const double periodo = q.asDouble(QStringLiteral("Periodo_Pago"));
    if (emision == 0 || periodo <= 0)
        return 0;
    return DM_ComunInversiones().suma_lapso(emision, static_cast<std::uint16_t>(std::lround(periodo)),
                                            static_cast<std::uint16_t>(core::ToQDate(emision).day()));
}

// The first transaction's, when the holding's spread is kept under two.
double spreadOf(const QString& empresa, const QString& folio, double item) {
    core::Query q = piDb().query();
    q.prepare(
        QStringLiteral("SELECT Spread FROM YQ_SUP_1658_SPREAD"
                       " WHERE Empresa = :empresa AND Folio_Interno = :folio AND Item_Omd = :item"
                       " ORDER BY Transaccion"));
    q.bind(QStringLiteral(":empresa"), empresa);
    q.bind(QStringLiteral(":folio"), folio);
    q.bind(QStringLiteral(":item"), item);
    q.exec();
    return q.next() ? q.asDouble(0) : 0;
}

class InitialPositionBody : public AnnexWriteBody {
  public:
    // Ordered by issuer, instrument, series and ticker.
    explicit InitialPositionBody(gen::ErrorList& errores)
        : AnnexWriteBody(errores, piSelection, QStringLiteral("5, 6, 7, 8")) {}

    bool prepare(const gen::WriteRun& run, core::Ui&) override {
        DM_B1OperationCaches().Carga_Codigo_Externo_Mem();
        DM_FuncionesMemory().Carga_Valores_Equivalencia(run.form.fechaProceso);
        return true;
    }
    bool write(const std::function<void(const QString&)>& line, QString& error) override;

  private:
    void fail(const QString& modulo, const QString& mensaje) { errores_.Inserta_Errores(modulo, mensaje); }
    QString equivalent(const QString& proceso, const QString& objeto, const QString& code) const {
        QString equivalente;
        DM_ComunInversiones().Busca_Equivalencia(proceso, objeto, code, fecha_, equivalente);
        return equivalente;
    }
    QString ticker(const core::Query& q, const QString& instrumento);
};

QString InitialPositionBody::ticker(const core::Query& q, const QString& instrumento) {
    QString codigo;
    bool found = false;
    DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SUPER"), QStringLiteral("INSTRUM"),
                                                instrumento, fecha_, codigo, found);
    if (!found) {
        fail(QStringLiteral(" Equivalencia(SUPER): "),
             QStringLiteral("No existe Código de Equivalencia Para Instrumento ;") + instrumento);
        codigo = instrumento;
    }
    UnderlyingHolding h;
    h.empresa = trimmedText(q, "Empresa");
    h.cartera = trimmedText(q, "Cartera");
    h.fecha = fecha_;
    h.transaccion = trimmedText(q, "Transaccion");
    h.folio = trimmedText(q, "Folio_Interno");
    h.item = q.asDouble(QStringLiteral("Item_Omd"));
    h.tipoInstrum = trimmedText(q, "Tipo_Instrum");
    h.nemotecnico = q.asString(QStringLiteral("Nemotecnico"));
    h.emisor = trimmedText(q, "Emisor");
    h.instrumento = instrumento;
    h.serie = trimmedText(q, "Serie");
    h.monedaInstrum = trimmedText(q, "Moneda_Instrum");
    h.tasaEmision = q.asDouble(QStringLiteral("Tasa_Emision"));
    h.fechaEmision = q.asDate(QStringLiteral("Fecha_Emision"));
    return underlyingName(codigo.trimmed(), h,
                          [this](const QString& modulo, const QString& mensaje) { fail(modulo, mensaje); });
}

bool InitialPositionBody::write(const std::function<void(const QString&)>& line, QString& error) {
    const core::Query& q = *query_;
    errores_.setHolding(q);
    const QString emisor = trimmedText(q, "Emisor");
    double rut = 0;
    QString dv, nombre;
    if (!DM_ComunInversiones().Valores_Identidad(emisor, rut, dv, nombre)) {
        fail(QStringLiteral("Datos Emisor : "), QStringLiteral("No encontró Rut para Emisor : ") + emisor);
        return true;
    }
    core::RecordValues v;
    const QString cartera = q.asString(QStringLiteral("Cartera"));
    v.insert(QStringLiteral("CARTERA"), cartera);
    v.insert(QStringLiteral("FONDO"), reportedFundName(empresa_, cartera.trimmed()));
    v.insert(QStringLiteral("FECHA_OPERACION"), q.asDate(QStringLiteral("Fecha_Operacion")));

    const QString transaccion = trimmedText(q, "Transaccion");
    const bool prv = transaccion == QLatin1String("PRV");
    QString codigoTransaccion =
        equivalent(QStringLiteral("SUPERVAR"), QStringLiteral("TRANSAC"), transaccion);
    if (codigoTransaccion.isEmpty()) {
        fail(QStringLiteral("Equivalencia(SUPERVAR) : "),
             QStringLiteral("No existe Código de Equivalencia Para Transaccion :") + transaccion);
        codigoTransaccion = transaccion;
    }
    v.insert(QStringLiteral("TRANSACCION"), codigoTransaccion.trimmed());

    const QString folioText = trimmedText(q, "Folio_Interno");
    bool numero = false;
    const double folio = folioText.right(6).toDouble(&numero);
    if (!numero) {
        error = QStringLiteral("Folio %1 no es un número").arg(folioText);
        return false;
    }
    const double item = q.asDouble(QStringLiteral("Item_Omd"));
    const QString itemText = QString::number(item, 'g', 15);
    if (folio == 0 && !prv)
        fail(QStringLiteral("Folio Interno : "),
             QStringLiteral("Folio Operacion sin informacion para operacion de renta fija :") + folioText);
    if (item == 0 && !prv)
        fail(QStringLiteral("Item Operacion : "),
             QStringLiteral("Item Operacion sin informacion para operacion de renta fija :") + itemText);
    v.insert(QStringLiteral("FOLIO"), folio);
    v.insert(QStringLiteral("ITEM"), item);
    v.insert(QStringLiteral("RUT"), rut);
    v.insert(QStringLiteral("DV"), dv);

    const QString instrumento = trimmedText(q, "Instrumento");
    v.insert(QStringLiteral("NEMOTECNICO"), ticker(q, instrumento));
    v.insert(QStringLiteral("SERIE"), q.asString(QStringLiteral("Serie")));

    QString codigo = equivalent(QStringLiteral("SUPER"), QStringLiteral("INSTRUM"), instrumento);
    if (codigo.isEmpty()) {
        fail(QStringLiteral("Equivalencia(SUPER) : "),
             QStringLiteral("No existe Código de Equivalencia Para Instrumento :") + instrumento);
        codigo = instrumento;
    }
    const TDateTime emision = q.asDate(QStringLiteral("Fecha_Emision"));
    const TDateTime vencimiento = q.asDate(QStringLiteral("Fecha_Vencimiento"));
    codigo = refinedInstrumentCode(codigo.trimmed(), emision, vencimiento, emisor, fecha_);
    v.insert(QStringLiteral("INSTRUMENTO"), codigo);

    const QString tipo = trimmedText(q, "Tipo_Instrum");
    const QString nominales = trimmedText(q, "Tipo_Nominales");
    const QString base = trimmedText(q, "Tasa_Base_Par");
    const QString moduloFolio =
        QStringLiteral(" Folio: ") + folioText + QStringLiteral(" - ") + QStringLiteral(" Item: ") + itemText;
    static const QStringList kTipos{QStringLiteral("S"), QStringLiteral("R"), QStringLiteral("B"),
                                    QStringLiteral("U")};
    static const QStringList kBases{QStringLiteral("TIS30"),    QStringLiteral("TIS365"),
                                    QStringLiteral("TIC365"),   QStringLiteral("TIC360E"),
                                    QStringLiteral("TIS360-0"), QStringLiteral("TIC360-0")};
    if (!kTipos.contains(tipo))
        fail(moduloFolio, QStringLiteral("Campo Con_Descriptor sin informacion o incorrecto :") + tipo);
    if (tipo == QLatin1String("U")) {
        if (nominales != QLatin1String("I") && nominales != QLatin1String("F"))
            fail(moduloFolio,
                 QStringLiteral("Campo Tipo_Nominales sin informacion o incorrecto :") + nominales);
        if (!kBases.contains(base))
            fail(moduloFolio, QStringLiteral("Campo Tasa_Base sin informacion o incorrecto :") + base);
    }
    v.insert(QStringLiteral("TIPO_INSTRUM"), q.asString(QStringLiteral("Tipo_Instrum")));
    v.insert(QStringLiteral("VALOR_NOMINAL"), q.asDouble(QStringLiteral("Valor_Nominal")));
    v.insert(QStringLiteral("TASA_MERCADO"), q.asDouble(QStringLiteral("Tasa_Mercado")));
    v.insert(QStringLiteral("FECHA_EMISION"), prv ? 0.0 : emision);
    v.insert(QStringLiteral("FECHA_VENCIMIENTO"), prv ? 0.0 : vencimiento);
    v.insert(QStringLiteral("TIPO_NOMINALES"), q.asString(QStringLiteral("Tipo_Nominales")));
    v.insert(QStringLiteral("TASA_EMISION"), q.asDouble(QStringLiteral("Tasa_Emision")));
    v.insert(QStringLiteral("TASA_BASE_PAR"), q.asString(QStringLiteral("Tasa_Base_Par")));

    const QString moneda = trimmedText(q, "Moneda_Instrum");
    QString codigoMoneda = equivalent(QStringLiteral("SUPER"), QStringLiteral("MONEDA"), moneda);
    if (codigoMoneda.isEmpty() && codigo != QLatin1String("CFM")) {
        fail(QStringLiteral("Equivalencia(SUPER) : "),
             QStringLiteral("No existe Código de Equivalencia Para Moneda :") + moneda);
        codigoMoneda = moneda;
    }
    v.insert(QStringLiteral("MONEDA"), codigoMoneda);

    static const QStringList kMortgage{QStringLiteral("MH"), QStringLiteral("MHA"), QStringLiteral("MHB")};
    const TDateTime dividendo = kMortgage.contains(codigo)
                                    ? firstDividend(q.asString(QStringLiteral("Nemotecnico")), emisor,
                                                    trimmedText(q, "Serie"), instrumento)
                                    : 0;
    v.insert(QStringLiteral("PRIMER_DIVIDENDO"), dividendo);
    v.insert(QStringLiteral("SPREAD"), spreadOf(empresa_, folioText, item));

    QString record;
    if (!core::renderRecord(kPiDetail, v, record, &error)) {
        error = QStringLiteral("Folio %1, ítem %2: ").arg(folioText, itemText) + error;
        return false;
    }
    line(record);
    return true;
}

}  // namespace

const AnnexLayouts& initialPositionLayouts() {
    static const AnnexLayouts l{&kPiHeader, &kPiDetail, &kPiTrailer};
    return l;
}

QString reportedFundName(const QString& empresa, const QString& cartera) {
    core::Query q = piDb().query();
    q.prepare(
        QStringLiteral("SELECT c.DESCRIPCION FROM YQ_FIN_CARTERAS c"
                       " JOIN YQ_SYS_CLASIF_OBJ a ON a.EMPRESA = c.COD_EMPRESA AND a.OBJETO = 'CARTERA'"
                       " AND a.ELEMENTO = c.COD_CARTERA AND a.CODIGO_CLASIF = 'CLAFON'"
                       " JOIN YQ_SYS_EST_CLA b ON b.CODIGO_OBJETO = a.CODIGO_CLASIF AND b.NODO = a.NODO"
                       " AND b.DESCRIPCION_NODO IN ('APV', 'OTR')"
                       " WHERE c.COD_EMPRESA = :empresa AND c.COD_CARTERA = :cartera"));
    q.bind(QStringLiteral(":empresa"), empresa);
    q.bind(QStringLiteral(":cartera"), cartera);
    q.exec();
    if (!q.next())
        return QStringLiteral("CARTERA PROPIA");
    return DM_Comun().ValidaCaracteresCirculares(q.asString(0));
}

QString refinedInstrumentCode(const QString& codigo, TDateTime emision, TDateTime vencimiento,
                              const QString& emisor, TDateTime fecha) {
    if (codigo == QLatin1String("DPC"))
        return (vencimiento - emision) / 365.25 > 1 ? QStringLiteral("DPL") : codigo;
    if (codigo == QLatin1String("MH"))
        return DM_Ayuda_Tipo_Empresas().Leer_Tipo_Empresa(emisor, QStringLiteral("BCO"), fecha)
                   ? QStringLiteral("MHB")
                   : QStringLiteral("MHA");
    return codigo;
}

gen::WriteOutcome writeInitialPositionFile(const gen::Inputs& form, gen::ErrorList& errores, core::Ui& ui,
                                           core::Progress& progress) {
    gen::WriteFile f;
    f.caption = kInitialPositionCaption;
    f.prefix = QStringLiteral("PI");
    f.dateFormat = QStringLiteral("yyMM");
    f.header = &kPiHeader;
    f.trailer = &kPiTrailer;
    f.missingPortfolio = QStringLiteral(" Debe Seleccionar una Cartera");
    f.missingFolder = QStringLiteral("Seleccione Directorio Destino");
    f.missingIdentity = QStringLiteral("No Existe Información para Códigio de Identidad");
    InitialPositionBody body(errores);
    return gen::runWriteStep(f, form, DM_Global_Var().bCierre, body, ui, progress);
}

}  // namespace circular1743
