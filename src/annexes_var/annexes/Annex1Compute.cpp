#include "annexes_var/annexes/Annex1Compute.h"

#include <optional>

#include "annexes_var/annexes/Annex1WorkRow.h"
#include "caches/B1IdentityCaches.h"
#include "caches/DM_FuncionesMemory.h"
#include "core/Strings.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "core/db/TransactionGuard.h"
#include "core/db/WorkTable.h"
#include "investments/DM_ComunInversiones.h"
#include "investments/comun/PositionFactSql.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/LookupSupport.h"
#include "session/tools/QW_Tools.h"

namespace annexes_var {

using session::lookups::prepareOnMainDb;

namespace {

QString annexTable(int anexo) {
    return QStringLiteral("YQ_SUP_1122_ANEXO%1").arg(anexo);
}

QString selectionSql(int anexo, const AnnexScope& scope) {
    const QString common = QStringLiteral(
        " b.Empresa, b.Transaccion, b.Folio_Interno, b.Item_Omd, z.Nemotecnico, b.Tipo_Instrum, "
        "z.Valor_Nominal,"
        " b.Tasa_Mercado, z.Tasa_Compra, z.Fecha_Emision, z.Fecha_Vcto AS Fecha_Vencimiento, a.Cartera,"
        " a.Fecha_Operacion, a.Moneda_Operacion, b.Valor_Invertido_MC, z.Valor_Pte_MC_Mdo, "
        "z.Valor_Pte_MC_Cpa,"
        " z.VALOR_FINAL_SVS_MC, z.Clasif_Riesgo, z.MOTIVO_INV, z.Saldo_Insoluto, z.TASA_MERCADO_MDO, "
        "b.Custodia_Dest");
    const QString joins =
        QStringLiteral(" WHERE z.Fecha_Cierre = %1 AND z.Empresa = %2 AND ") +
        scope.filter(QStringLiteral("z.Empresa"), QStringLiteral("z.Cartera")) +
        QStringLiteral(
            " AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC t WHERE t.Codigo_Transaccion = a.Transaccion"
            " AND t.Implicancia = 'COMPRA') AND ") +
        position_facts::notAnnulled(QStringLiteral("n"), QStringLiteral("a.Folio_Interno"),
                                    QStringLiteral("a.Transaccion"), QStringLiteral("a.Empresa")) +
        QStringLiteral(
            " AND a.Empresa = b.Empresa AND a.Cartera = b.Cartera AND a.Folio_Interno = b.Folio_Interno"
            " AND a.Transaccion = b.Transaccion"
            " AND b.Empresa = z.Empresa AND b.Cartera = z.Cartera AND b.Folio_Interno = z.Folio_Interno"
            " AND b.Item_Omd = z.Item_Omd AND b.Transaccion = z.Transaccion"
            " AND (z.COMPROMETIDO IS NULL OR z.COMPROMETIDO <> 'I')");
    // Annex 2: the non-serialized holdings that have not matured, neither equities nor those
    // listed for Annex 1.
    if (anexo == 2) {
        return QStringLiteral("SELECT") + common +
               QStringLiteral(
                   ", b.Emisor AS Emisor, b.Instrumento AS Instrumento, b.Serie AS Serie,"
                   " b.Moneda_Instrum AS Moneda_Instrum"
                   " FROM YQ_TRA_OMD a, YQ_TRA_OMD_DET_RF b, YQ_RES_MERCADO z, YQ_FIN_INSTRUM h,"
                   " YQ_SYS_EQUIVALEN c") +
               joins.arg(QStringLiteral(":fecha1"), QStringLiteral(":empresa1")) +
               QStringLiteral(
                   " AND b.Tipo_Instrum NOT IN ('S', 'R') AND b.Fecha_Vencimiento > :fecha3"
                   " AND h.Cod_Instrumento = b.Instrumento AND c.Codigo_Sistema = b.Instrumento"
                   " AND c.Codigo_Proceso = 'SUPER' AND c.Codigo_Objeto = 'INSTRUM'"
                   " AND c.Fecha_Desde <= :fecha4 AND (c.Fecha_Hasta IS NULL OR c.Fecha_Hasta >= :fecha5)"
                   " AND c.Codigo_Equiv NOT IN (SELECT x.Valor FROM YQ_SUP_1318_EXCP x WHERE x.Proceso = "
                   "'ANEXO1')"
                   " AND z.Instrumento NOT IN (SELECT q.Codigo_Sistema FROM YQ_SYS_EQUIVALEN q"
                   " WHERE q.Codigo_Proceso = 'SUPER' AND q.Codigo_Objeto = 'INSTRUM' AND q.Codigo_Equiv = "
                   "'ACC')"
                   " ORDER BY Emisor, Instrumento, Serie");
    }
    // The scope's parameters appear in both branches: each branch gets its own names.
    QString first = joins.arg(QStringLiteral(":fecha1"), QStringLiteral(":empresa1"));
    QString second = joins.arg(QStringLiteral(":fecha2"), QStringLiteral(":empresa2"));
    second.replace(QStringLiteral(":scope"), QStringLiteral(":second"));
    return QStringLiteral("SELECT") + common +
           QStringLiteral(
               ", c.Codigo_Identidad AS Emisor, c.Codigo_Instrumento AS Instrumento, c.Serie AS Serie,"
               " g.UNIDAD_MON AS Moneda_Instrum"
               " FROM YQ_TRA_OMD a, YQ_TRA_OMD_DET_RF b, YQ_RES_MERCADO z, YQ_FIN_NEM_RFIJA c,"
               " YQ_FIN_INSTRUM h, YQ_FIN_DESCRIPTOR g") +
           first +
           QStringLiteral(
               " AND b.Tipo_Instrum = 'S' AND c.Codigo_Nemotecnico = z.Nemotecnico"
               " AND h.Cod_Instrumento = c.Codigo_Instrumento AND g.Serie = c.Serie"
               " AND g.Codigo_Instrumento = c.Codigo_Instrumento AND g.Codigo_Emisor = c.Codigo_Identidad"
               " UNION SELECT") +
           common +
           QStringLiteral(
               ", b.Emisor AS Emisor, b.Instrumento AS Instrumento, b.Serie AS Serie,"
               " b.Moneda_Instrum AS Moneda_Instrum"
               " FROM YQ_TRA_OMD a, YQ_TRA_OMD_DET_RF b, YQ_RES_MERCADO z, YQ_FIN_INSTRUM h,"
               " YQ_SYS_EQUIVALEN c") +
           second +
           QStringLiteral(
               " AND b.Tipo_Instrum <> 'S' AND b.Fecha_Vencimiento > :fecha3"
               " AND h.Cod_Instrumento = b.Instrumento AND c.Codigo_Sistema = b.Instrumento"
               " AND c.Codigo_Proceso = 'SUPER' AND c.Codigo_Objeto = 'INSTRUM'"
               " AND c.Fecha_Desde <= :fecha4 AND (c.Fecha_Hasta IS NULL OR c.Fecha_Hasta >= :fecha5)"
               " AND c.Codigo_Equiv IN (SELECT x.Valor FROM YQ_SUP_1318_EXCP x WHERE x.Proceso = 'ANEXO1')"
               " ORDER BY Emisor, Instrumento, Serie");
}

void bindSelection(int anexo, core::Query& q, const AnnexScope& scope, TDateTime fecha) {
    for (const char* name : {":fecha1", ":fecha3", ":fecha4", ":fecha5"}) {
        q.bindDate(QString::fromLatin1(name), fecha);
    }
    q.bind(QStringLiteral(":empresa1"), scope.empresa);
    scope.bind(q);
    if (anexo == 2)
        return;
    q.bindDate(QStringLiteral(":fecha2"), fecha);
    q.bind(QStringLiteral(":empresa2"), scope.empresa);
    if (scope.consolida) {
        q.bind(QStringLiteral(":secondPid"), scope.pid);
        q.bind(QStringLiteral(":secondPid2"), scope.pid);
    } else {
        q.bind(QStringLiteral(":secondEmpresa"), scope.empresa);
        q.bind(QStringLiteral(":secondCartera"), scope.cartera);
    }
}

struct Holding {
    QString Empresa, Transaccion, Folio_Interno, Nemotecnico, Cartera, Moneda_Operacion, Clasif_Riesgo;
    QString Custodia_Dest, Emisor, Instrumento, Serie, Moneda_Instrum;
    double Item_Omd = 0, Valor_Nominal = 0, Tasa_Compra = 0, Valor_Invertido_MC = 0, Valor_Pte_MC_Mdo = 0;
    double Valor_Pte_MC_Cpa = 0, VALOR_FINAL_SVS_MC = 0, Saldo_Insoluto = 0, TASA_MERCADO_MDO = 0;
    TDateTime Fecha_Emision = 0, Fecha_Vencimiento = 0, Fecha_Operacion = 0;

    static Holding read(const core::Query& q) {
        Holding h;
        h.Empresa = q.asString(QStringLiteral("Empresa"));
        h.Transaccion = q.asString(QStringLiteral("Transaccion"));
        h.Folio_Interno = q.asString(QStringLiteral("Folio_Interno"));
        h.Item_Omd = q.asDouble(QStringLiteral("Item_Omd"));
        h.Nemotecnico = q.asString(QStringLiteral("Nemotecnico"));
        h.Valor_Nominal = q.asDouble(QStringLiteral("Valor_Nominal"));
        h.Tasa_Compra = q.asDouble(QStringLiteral("Tasa_Compra"));
        h.Fecha_Emision = q.asDate(QStringLiteral("Fecha_Emision"));
        h.Fecha_Vencimiento = q.asDate(QStringLiteral("Fecha_Vencimiento"));
        h.Cartera = q.asString(QStringLiteral("Cartera"));
        h.Fecha_Operacion = q.asDate(QStringLiteral("Fecha_Operacion"));
        h.Moneda_Operacion = q.asString(QStringLiteral("Moneda_Operacion"));
        h.Valor_Invertido_MC = q.asDouble(QStringLiteral("Valor_Invertido_MC"));
        h.Valor_Pte_MC_Mdo = q.asDouble(QStringLiteral("Valor_Pte_MC_Mdo"));
        h.Valor_Pte_MC_Cpa = q.asDouble(QStringLiteral("Valor_Pte_MC_Cpa"));
        h.VALOR_FINAL_SVS_MC = q.asDouble(QStringLiteral("VALOR_FINAL_SVS_MC"));
        h.Clasif_Riesgo = q.asString(QStringLiteral("Clasif_Riesgo"));
        h.Saldo_Insoluto = q.asDouble(QStringLiteral("Saldo_Insoluto"));
        h.TASA_MERCADO_MDO = q.asDouble(QStringLiteral("TASA_MERCADO_MDO"));
        h.Custodia_Dest = q.asString(QStringLiteral("Custodia_Dest"));
        h.Emisor = q.asString(QStringLiteral("Emisor"));
        h.Instrumento = q.asString(QStringLiteral("Instrumento"));
        h.Serie = q.asString(QStringLiteral("Serie"));
        h.Moneda_Instrum = q.asString(QStringLiteral("Moneda_Instrum"));
        return h;
    }
};

struct RowError {
    QString modulo;
    QString texto;
};

// The steps of one holding, for Annex 1 or Annex 2. The rating agency and type of the purchase
// rating carry over from one holding to the next, as the look-up leaves them.
class Annex1Steps {
  public:
    Annex1Steps(int anexo, TDateTime fecha, QString agencia)
        : anexo_(anexo), fecha_(fecha), agencia_(std::move(agencia)) {}

    // The row, or the error that leaves the holding out; a missing purchase rating is reported
    // through `aviso` and does not.
    std::optional<RowError> derive(const Holding& h, Annex1WorkRow& row, std::optional<RowError>& aviso);

  private:
    // One holding's values its phases share: the holding, the row and its warning, and what a
    // phase leaves for a later one.
    struct Derivation {
        const Holding& h;
        Annex1WorkRow& row;
        std::optional<RowError>& aviso;
        QString empresa;
        // Annex 2 knows the instrument's supervisor code first: money-market fund units ("CFM")
        // may lack the currency, rating, account and country codes.
        QString instrumentoEquiv{};
        bool cfm = false;
        QString clasifCompra{};
    };
    using Step = std::optional<RowError>;
    // The phases of a holding, in order (kPhases); the first error leaves it out.
    Step emisor(Derivation& d);
    Step prohibicionYPacto(Derivation& d);
    Step instrumentoAnexo2(Derivation& d);
    Step moneda(Derivation& d);
    Step clasificacionCompra(Derivation& d);
    Step motivo(Derivation& d);
    Step clasificacionRiesgo(Derivation& d);
    Step cuentaFecu(Derivation& d);
    Step tipoInstrumento(Derivation& d);
    Step custodia(Derivation& d);
    Step pais(Derivation& d);
    Step instrumentoEquivalente(Derivation& d);
    Step montos(Derivation& d);
    using Phase = Step (Annex1Steps::*)(Derivation&);
    static const Phase kPhases[];

    bool anexo2() const { return anexo_ == 2; }
    double redondeo(const Holding& h, double x) const {
        return DM_Comun().redondeo_moneda(h.Moneda_Operacion, x, fecha_);
    }
    bool equivalencia(const QString& objeto, const QString& codigo, QString& equiv) const {
        bool encontro = false;
        equiv.clear();
        DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SUPER"), objeto, codigo, fecha_, equiv,
                                                    encontro);
        return encontro;
    }
    RowError sinInstrumento(const Holding& h) const {
        return RowError{QStringLiteral(" Equivalencia(SUPER): "),
                        (anexo2() ? QStringLiteral("No existe Código de Equivalencia Para Instrumento :")
                                  : QStringLiteral("No existe Código de Equivalencia Para Instrumento ;")) +
                            h.Instrumento};
    }
    static QString numberText(double value) { return QString::number(value, 'g', 15); }

    int anexo_;
    TDateTime fecha_;
    QString agencia_;
    QString tipoClasif_;

  public:
    B1IdentityCaches custodias_;  // the custody in force of each operation item, loaded for the run
};

const Annex1Steps::Phase Annex1Steps::kPhases[] = {
    &Annex1Steps::emisor,
    &Annex1Steps::prohibicionYPacto,
    &Annex1Steps::instrumentoAnexo2,
    &Annex1Steps::moneda,
    &Annex1Steps::clasificacionCompra,
    &Annex1Steps::motivo,
    &Annex1Steps::clasificacionRiesgo,
    &Annex1Steps::cuentaFecu,
    &Annex1Steps::tipoInstrumento,
    &Annex1Steps::custodia,
    &Annex1Steps::pais,
    &Annex1Steps::instrumentoEquivalente,
    &Annex1Steps::montos,
};

std::optional<RowError> Annex1Steps::derive(const Holding& h, Annex1WorkRow& row,
                                            std::optional<RowError>& aviso) {
    Derivation d{h, row, aviso, DM_Variables_Menu().sEmpresa_Usuario};
    for (const Phase phase : kPhases) {
        if (std::optional<RowError> fallo = (this->*phase)(d))
            return fallo;
    }
    return std::nullopt;
}

// The issuer's RUT, and the term: in days for Annex 2.
Annex1Steps::Step Annex1Steps::emisor(Derivation& d) {
    const Holding& h = d.h;
    double rut = 0;
    QString dv, razon;
    if (!DM_ComunInversiones().Valores_Identidad(h.Emisor, rut, dv, razon) || rut == 0 ||
        core::Trim(dv).isEmpty()) {
        return RowError{QStringLiteral("Datos Emisor : "),
                        QStringLiteral("No existe Credencial,para Emisor ") + h.Emisor};
    }
    d.row.Rut_txt = QStringLiteral("%1").arg(static_cast<qint64>(rut), 9, 10, QLatin1Char('0'));
    d.row.Dv_txt = dv;
    d.row.Plazo_Vcto =
        anexo2() ? h.Fecha_Vencimiento - h.Fecha_Emision : (h.Fecha_Vencimiento - h.Fecha_Emision) / 365.0;
    return std::nullopt;
}

Annex1Steps::Step Annex1Steps::prohibicionYPacto(Derivation& d) {
    const Holding& h = d.h;
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const bool prohibido =
        mem.Busca_Prohibicion_Emisor_Nemotecnico_Mem(h.Emisor, h.Nemotecnico) ||
        mem.Busca_Prohibicion_Folios_Mem(d.empresa, h.Cartera, h.Transaccion, h.Folio_Interno, h.Item_Omd);
    d.row.Prohibicion = prohibido ? QStringLiteral("S") : QStringLiteral("N");
    d.row.Sujeto_Pacto = mem.transaccion_implica_Mem(h.Transaccion, QStringLiteral("PACTO"))
                             ? QStringLiteral("S")
                             : QStringLiteral("N");
    return std::nullopt;
}

Annex1Steps::Step Annex1Steps::instrumentoAnexo2(Derivation& d) {
    if (!anexo2())
        return std::nullopt;
    if (!equivalencia(QStringLiteral("INSTRUM"), d.h.Instrumento, d.instrumentoEquiv))
        return sinInstrumento(d.h);
    d.cfm = core::Trim(d.instrumentoEquiv) == QLatin1String("CFM");
    return std::nullopt;
}

Annex1Steps::Step Annex1Steps::moneda(Derivation& d) {
    QString equiv;
    const QString moneda = anexo2() ? d.h.Moneda_Instrum : core::Trim(d.h.Moneda_Instrum);
    if (!equivalencia(QStringLiteral("MON_SVSGEN"), moneda, equiv) && !d.cfm) {
        return RowError{QStringLiteral("Equivalencia(MON_SVSGEN): "),
                        QStringLiteral("No existe Código de Equivalencia Para Moneda : ") + moneda};
    }
    d.row.Moneda_Equiv = equiv;
    return std::nullopt;
}

// The rating at purchase, whose absence is only a warning; and the market adjustment.
Annex1Steps::Step Annex1Steps::clasificacionCompra(Derivation& d) {
    const Holding& h = d.h;
    double factor = 0;
    QString pagador;
    DM_FuncionesMemory().Busca_Clasif_Riesgo_Origen_Tipo_Mem(h.Emisor, h.Instrumento, h.Serie, h.Nemotecnico,
                                                             h.Fecha_Operacion, agencia_, tipoClasif_, false,
                                                             d.clasifCompra, factor, pagador);
    if (core::Trim(d.clasifCompra).isEmpty() && !d.cfm) {
        d.aviso = anexo2() ? RowError{QStringLiteral("Clasificación de Riesgo : "),
                                      QStringLiteral("No Existe Clasif.Riesgo(Fecha Cpa.) Emisor ") +
                                          (core::Trim(pagador).isEmpty() ? h.Emisor : pagador) +
                                          QStringLiteral(" Instrumento ") + h.Instrumento +
                                          QStringLiteral(" Serie ") + h.Serie}
                           : RowError{QStringLiteral("Clasificación de Riesgo : "),
                                      QStringLiteral("No Existe Clasif.Riesgo(Fecha Cpa.)")};
    }
    d.row.Ajuste_Mercado =
        1000 * redondeo(h, redondeo(h, h.VALOR_FINAL_SVS_MC / 1000) - redondeo(h, h.Valor_Pte_MC_Cpa / 1000));
    return std::nullopt;
}

// The investment motive of the item, else the transaction's default, as the supervisor codes it.
Annex1Steps::Step Annex1Steps::motivo(Derivation& d) {
    const Holding& h = d.h;
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    QString motivo = mem.Busca_Motivo_Mem(h.Empresa, h.Transaccion, h.Folio_Interno, h.Item_Omd, fecha_);
    if (core::Trim(motivo).isEmpty()) {
        QString relacion, sistema, descripcion, modulo, texto;
        if (!mem.Datos_Transaccion_Mem(h.Transaccion, relacion, sistema, descripcion, modulo, texto)) {
            return RowError{modulo, texto};
        }
        motivo = mem.default_codgen_Mem(QStringLiteral("MOTINV"), sistema, h.Transaccion);
    }
    motivo = core::Trim(motivo);
    if (motivo.isEmpty()) {
        return RowError{QStringLiteral("MOTIVO Inversión : "),
                        QStringLiteral("No Existe Motivo Folio  ") + h.Folio_Interno +
                            QStringLiteral(" Item   ") + numberText(h.Item_Omd)};
    }
    QString motivoEquiv;
    bool motivoEncontrado = false;
    if (anexo2()) {
        mem.Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("MOTIVO"), motivo, fecha_,
                                   motivoEquiv, motivoEncontrado);
    }
    d.row.Clasif_Inv = motivoEncontrado                ? motivoEquiv
                       : motivo == QLatin1String("PC") ? QStringLiteral("M")
                       : motivo == QLatin1String("PI") ? QStringLiteral("D")
                                                       : motivo;
    return std::nullopt;
}

// The ratings at purchase and at the closing: Annex 1 without their signs.
Annex1Steps::Step Annex1Steps::clasificacionRiesgo(Derivation& d) {
    if (anexo2()) {
        d.row.Clasif_Riesgo_Cpa = d.clasifCompra;
        d.row.Clasif_Riesgo_Cierre = d.h.Clasif_Riesgo;
        return std::nullopt;
    }
    auto sinSignos = [](const QString& s) {
        return QW_Tools::StrRemove(QW_Tools::StrRemove(s, QStringLiteral("+")), QStringLiteral("-"));
    };
    d.row.Clasif_Riesgo_Cpa = sinSignos(d.clasifCompra);
    d.row.Clasif_Riesgo_Cierre = sinSignos(d.h.Clasif_Riesgo);
    return std::nullopt;
}

Annex1Steps::Step Annex1Steps::cuentaFecu(Derivation& d) {
    QString rtpr;
    if (!DM_ComunInversiones().Tipo_Instrumento_RTPR(d.h.Instrumento, rtpr)) {
        return RowError{
            QStringLiteral("Tipo Instrumento (RT.PR.): "),
            QStringLiteral("No existe Definición de RT.PT, para Instrumento : ") + d.h.Instrumento};
    }
    QString equiv;
    const QString cuenta = anexo2() ? QStringLiteral("CTAFECUUNI") : QStringLiteral("CTAFECUSER");
    if (!equivalencia(cuenta, rtpr, equiv) && !d.cfm) {
        return RowError{QStringLiteral("Equivalencia(%1): ").arg(cuenta),
                        QStringLiteral("No existe Código de Equivalencia Cta.Fecu,Para RT.PR : ") + rtpr};
    }
    d.row.Cuenta_Fecu = equiv;
    return std::nullopt;
}

// Annex 2 takes the type of the instrument's supervisor code, Annex 1 of the instrument.
Annex1Steps::Step Annex1Steps::tipoInstrumento(Derivation& d) {
    const Holding& h = d.h;
    QString equiv;
    const QString tipoDe = anexo2() ? d.instrumentoEquiv : h.Instrumento;
    if (!equivalencia(QStringLiteral("INST_SVSGE"), tipoDe, equiv)) {
        return RowError{QStringLiteral("Equivalencia(INST_SVSGE): "),
                        QStringLiteral("No existe Código de Equivalencia Tipo Inst.,Para RT.PR : ") + tipoDe};
    }
    d.row.Tipo_Instrum = equiv;
    d.row.Nominal_Vigente = h.Valor_Nominal * h.Saldo_Insoluto / 100;
    d.row.TIPO_FONDO = annexFundType(d.empresa, h.Cartera);
    return std::nullopt;
}

// The custody in force, else the purchase's, and its class.
Annex1Steps::Step Annex1Steps::custodia(Derivation& d) {
    const Holding& h = d.h;
    QString custodia = custodias_.Custodia_Actual_Mem(h.Empresa, h.Transaccion, h.Folio_Interno, h.Item_Omd);
    if (core::Trim(custodia).isEmpty())
        custodia = DM_Comun().ValidaCaracteresCirculares(h.Custodia_Dest);
    d.row.CUSTODIA = custodia;
    const QString claseCustodia = annexCustodyClass(core::Trim(custodia), fecha_, core::Trim(custodia));
    if (claseCustodia != QLatin1String("OTR") && claseCustodia != QLatin1String("DCV") &&
        claseCustodia != QLatin1String("CIA")) {
        if (anexo2()) {
            return RowError{QStringLiteral("Equivalencia(SUPER): "),
                            QStringLiteral("No existe Código de Equivalencia Para Custodia ;") +
                                h.Custodia_Dest + QStringLiteral(" Transacción ;") + h.Transaccion +
                                QStringLiteral(" Folio ;") + h.Folio_Interno + QStringLiteral(" Item ;") +
                                numberText(h.Item_Omd)};
        }
        return RowError{QStringLiteral("No Existe Equivalencia(SUPER): "),
                        QStringLiteral("Para Custodia ;") + core::Trim(custodia) +
                            QStringLiteral(" Folio ;") + h.Folio_Interno + QStringLiteral(" Item ;") +
                            numberText(h.Item_Omd) + QStringLiteral(" Transacción ;") + h.Transaccion};
    }
    d.row.CUSTODIA_INV = claseCustodia;
    return std::nullopt;
}

Annex1Steps::Step Annex1Steps::pais(Derivation& d) {
    const QString pais = annexIssuerCountry(d.h.Emisor, fecha_);
    if (pais.isEmpty()) {
        return RowError{QStringLiteral("Datos Emisor : "),
                        QStringLiteral("No existe Pais,para Emisor ") + d.h.Emisor};
    }
    QString equiv;
    if (!equivalencia(QStringLiteral("PAISES"), pais, equiv) && !d.cfm) {
        return RowError{QStringLiteral(" Equivalencia(SUPER): "),
                        QStringLiteral("No existe Código de Equivalencia Para Pais ;") + pais +
                            QStringLiteral(" Emisor ;") + d.h.Emisor};
    }
    d.row.PAIS = equiv;
    return std::nullopt;
}

Annex1Steps::Step Annex1Steps::instrumentoEquivalente(Derivation& d) {
    QString equiv;
    if (anexo2())
        equiv = d.instrumentoEquiv;
    else if (!equivalencia(QStringLiteral("INSTRUM"), d.h.Instrumento, equiv))
        return sinInstrumento(d.h);
    d.row.INSTRUMENTO_EQUIV = equiv;
    return std::nullopt;
}

// The holding's keys and amounts; Annex 2 rounds its thousands by the peso's rule, Annex 1 by the
// operation's currency.
Annex1Steps::Step Annex1Steps::montos(Derivation& d) {
    const Holding& h = d.h;
    Annex1WorkRow& row = d.row;
    row.Empresa = DM_Comun().ValidaCaracteresCirculares(d.empresa);
    row.FECHA_PROCESO = fecha_;
    row.Cartera = h.Cartera;
    row.Transaccion = h.Transaccion;
    row.Folio_interno = h.Folio_Interno;
    row.Item_OMD = h.Item_Omd;
    row.Emisor = h.Emisor;
    row.Instrumento = h.Instrumento;
    row.Serie = h.Serie;
    row.Nemotecnico = h.Nemotecnico;
    row.Fecha_Emision = h.Fecha_Emision;
    row.Valor_Nominal = h.Valor_Nominal;
    row.Moneda_Instrum = h.Moneda_Instrum;
    row.Valor_Invertido_MC = h.Valor_Invertido_MC;
    row.Fecha_Compra = h.Fecha_Operacion;
    row.Tir_Cpa = h.Tasa_Compra;
    row.Tir_Mdo = h.TASA_MERCADO_MDO;
    auto miles = [&](double x) {
        return anexo2() ? DM_FuncionesMemory().Redondeo_moneda_Mem(QStringLiteral("CLP"), fecha_, x / 1000)
                        : redondeo(h, x / 1000);
    };
    row.Valor_Pte_MC_Cpa = miles(h.Valor_Pte_MC_Cpa);
    row.Valor_Pte_MC_Mdo = miles(h.Valor_Pte_MC_Mdo);
    row.Valor_Final_MC = miles(h.VALOR_FINAL_SVS_MC);
    return std::nullopt;
}

void loadCaches(TDateTime fecha, B1IdentityCaches& custodias) {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    mem.Carga_Instrumentos_Unicos_Mem();
    mem.Carga_Valores_Default_Cod_General_Mem();
    mem.Carga_Datos_Transaccion_Mem();
    mem.Carga_Valores_Redondeo_Monedas_Mem(fecha);
    mem.Carga_Valores_Equivalencia(fecha);
    mem.Carga_Emisor_Pagador_Mem(fecha);
    mem.Carga_Prohibicion_Emisor_Nemotecnico(fecha);
    mem.Carga_Prohibicion_Folios(fecha);
    mem.Carga_Motivo_Mem(fecha);
    mem.Carga_Nro_Clasif_Riesgo();
    mem.Carga_Valores_Clasif_Riesgo_Mem(fecha);
    custodias.Carga_Custodias_Vigentes_Mem(fecha);
    // The country of an issuer climbs the geographic divisions, which only this cache holds.
    mem.Carga_Valores_Division_Geografica_Mem();
}

}  // namespace

QString annexFundType(const QString& empresa, const QString& cartera) {
    core::Query q = prepareOnMainDb(QStringLiteral(
        "SELECT b.DESCRIPCION_NODO FROM YQ_SYS_CLASIF_OBJ a, YQ_SYS_EST_CLA b, YQ_FIN_CARTERAS c"
        " WHERE a.EMPRESA = :empresa AND a.OBJETO = 'CARTERA' AND a.ELEMENTO = :cartera"
        " AND a.CODIGO_CLASIF = 'CLAFON' AND b.CODIGO_OBJETO = a.CODIGO_CLASIF AND b.NODO = a.NODO"
        " AND c.COD_EMPRESA = :empresa2 AND c.COD_CARTERA = :cartera2"));
    q.bind(QStringLiteral(":empresa"), empresa);
    q.bind(QStringLiteral(":cartera"), cartera);
    q.bind(QStringLiteral(":empresa2"), empresa);
    q.bind(QStringLiteral(":cartera2"), cartera);
    q.exec();
    return q.next() ? DM_Comun().ValidaCaracteresCirculares(q.asString(0)) : QString();
}

QString annexCustodyClass(const QString& custodia, TDateTime fecha, const QString& sinEquivalencia) {
    if (custodia == QLatin1String("DCV"))
        return custodia;
    core::Query q =
        prepareOnMainDb(QStringLiteral("SELECT Codigo_Equiv FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = "
                                       "'SUPER' AND Codigo_Objeto = 'CUSTODIA'"
                                       " AND Codigo_Sistema = :custodia AND Fecha_Desde <= :desde AND "
                                       "(Fecha_Hasta IS NULL OR Fecha_Hasta >= :hasta)"));
    q.bind(QStringLiteral(":custodia"), custodia);
    q.bindDate(QStringLiteral(":desde"), fecha);
    q.bindDate(QStringLiteral(":hasta"), fecha);
    q.exec();
    return q.next() && !q.isNull(0) ? core::Trim(q.asString(0)) : sinEquivalencia;
}

QString annexIssuerCountry(const QString& emisor, TDateTime fecha) {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    const double itemDir = mem.default_direccion_Mem(emisor, fecha);
    const QString geo = mem.Codigo_Geo_IdDir_Mem(emisor, itemDir);
    QString pais;
    if (!geo.isEmpty())
        mem.Pais_Para_CodGeo_Mem(geo, pais);
    return core::Trim(pais);
}

std::optional<AnnexOutcome> missingInput(const Annex1Inputs& in) {
    if (core::Trim(in.scope.cartera).isEmpty() && !in.scope.consolida) {
        core::ui().error(in.caption, QStringLiteral("Seleccione una Cartera"));
        return AnnexOutcome::MissingCartera;
    }
    if (in.fechaProceso == 0) {
        core::ui().error(in.caption, QStringLiteral("Seleccione Fecha Proceso"));
        return AnnexOutcome::MissingFecha;
    }
    return std::nullopt;
}

namespace {

// The holdings of Annexes 1 and 2 through their steps.
class DebtAnnexBody : public AnnexComputeBody {
  public:
    explicit DebtAnnexBody(int anexo) : anexo_(anexo) {}

    int select(const AnnexScope& scope, TDateTime fecha) override {
        agencia_ = DM_Ayuda_Tipo_Empresas().Default_TipEmp(
            scope.empresa, DM_Variables_Menu().fItem_Dir_Usuario, QStringLiteral("AGENCIACLA"));
        core::Query sel = prepareOnMainDb(selectionSql(anexo_, scope));
        bindSelection(anexo_, sel, scope, fecha);
        sel.exec();
        while (sel.next())
            holdings_.append(Holding::read(sel));
        return static_cast<int>(holdings_.size());
    }
    void prepare(TDateTime fecha) override {
        writer_.emplace(dmBaseDatos().Conexion_BaseDatos,
                        anexo_ == 2 ? Annex2WorkRow::table() : Annex1WorkRow::table());
        steps_.emplace(anexo_, fecha, agencia_);
        loadCaches(fecha, steps_->custodias_);
    }
    void derive(int i, AnnexErrorList& errores) override {
        const Holding& h = holdings_[i];
        const HoldingKeys keys{h.Nemotecnico, h.Emisor, h.Instrumento, h.Serie};
        Annex1WorkRow row;
        std::optional<RowError> aviso;
        const std::optional<RowError> fallo = steps_->derive(h, row, aviso);
        if (aviso)
            errores.Inserta_Errores(aviso->modulo, aviso->texto, keys);
        if (fallo) {
            errores.Inserta_Errores(fallo->modulo, fallo->texto, keys);
            return;
        }
        if (anexo_ == 2)
            writer_->insert(Annex2WorkRow::of(row));
        else
            writer_->insert(row);
    }

  private:
    int anexo_;
    QString agencia_;
    QList<Holding> holdings_;
    std::optional<core::WorkTableWriter> writer_;
    std::optional<Annex1Steps> steps_;
};

}  // namespace

AnnexOutcome runAnnexCompute(const QString& table, const Annex1Inputs& in, AnnexErrorList& errores,
                             core::Progress& progress, AnnexComputeBody& body) {
    if (const std::optional<AnnexOutcome> missing = missingInput(in))
        return *missing;
    errores.clear();
    AnnexScope scope = in.scope;
    scope.cartera = core::Trim(scope.cartera);
    const TDateTime fecha = core::DateOf(in.fechaProceso);
    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    try {
        if (scope.spansCompanies()) {
            DM_Comun().MensajeBox(
                QStringLiteral("Generación de Archivos"),
                QStringLiteral("Para esta generación, solo se pueden consolidar Carteras, No empresas"));
            return AnnexOutcome::NotRun;
        }
        const QString where = QStringLiteral(" WHERE FECHA_PROCESO = :fecha AND ") +
                              scope.filter(QStringLiteral("Empresa"), QStringLiteral("Cartera"));
        core::Query earlier = prepareOnMainDb(QStringLiteral("SELECT COUNT(*) FROM ") + table + where);
        earlier.bindDate(QStringLiteral(":fecha"), fecha);
        scope.bind(earlier);
        earlier.exec();
        if (earlier.next() && earlier.asInt(0) > 0 &&
            !core::ui().question(in.caption, QStringLiteral("Generación de Archivo Ya Existe, Reemplaza"),
                                 false)) {
            return AnnexOutcome::NotRun;
        }

        core::TransactionGuard guard(db);
        core::Query remove = prepareOnMainDb(QStringLiteral("DELETE FROM ") + table + where);
        remove.bindDate(QStringLiteral(":fecha"), fecha);
        scope.bind(remove);
        remove.exec();

        const int total = body.select(scope, fecha);
        if (total == 0) {
            // The replaced rows stay deleted: the date and scope now hold what was found, nothing.
            guard.commit();
            DM_Comun().MensajeBox(in.caption, QStringLiteral("No existen datos para Procesar"));
            return AnnexOutcome::Done;
        }
        body.prepare(fecha);
        progress.start(in.caption, total);
        for (int i = 0; i < total; ++i) {
            progress.setRecord(i + 1);
            // The window's event pass is its progress's: it lets a click on "Cancelar" through.
            if (progress.cancelled()) {
                progress.finish();
                return AnnexOutcome::Stopped;
            }
            body.derive(i, errores);
        }
        guard.commit();
        progress.finish();
    } catch (const core::DbError& e) {
        progress.finish();
        errores.Inserta_Errores(QStringLiteral("BASE DE DATOS : "),
                                QStringLiteral("Error al Insertar Registro en Tabla ") + table,
                                HoldingKeys{});
        DM_Comun().ShowError(e);
        return AnnexOutcome::Failed;
    }
    core::ui().information(in.caption, QStringLiteral("Proceso Finalizado"));
    return AnnexOutcome::Done;
}

AnnexOutcome computeAnnex1(const Annex1Inputs& in, AnnexErrorList& errores, core::Progress& progress) {
    DebtAnnexBody body(1);
    return runAnnexCompute(annexTable(1), in, errores, progress, body);
}

AnnexOutcome computeAnnex2(const Annex1Inputs& in, AnnexErrorList& errores, core::Progress& progress) {
    DebtAnnexBody body(2);
    return runAnnexCompute(annexTable(2), in, errores, progress, body);
}

}  // namespace annexes_var
