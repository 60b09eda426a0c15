// Type 2 of the B5 read step: the foreign debt holdings of the B1 work table.
#include <cmath>

#include "caches/DM_FuncionesMemory.h"
#include "circular1835/b5/B5ReadBody.h"
#include "core/Strings.h"
#include "core/db/Database.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/common/HoldingRoutines.h"
#include "session/common/ReAllocationItems.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace circular1835::b5 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

const QString kSvs = QStringLiteral("SVS-1835");
const QString kEquiv = QStringLiteral(" Equivalencia(SVS-1835): ");
const QString kDatosEmisor = QStringLiteral("Datos Emisor : ");

}  // namespace

B5ReadBody::Selection B5ReadBody::fixedVariableSelection(const ReadRun& run) const {
    const generator::Scope s = generator::scopeOf(run, QStringLiteral("a."));
    const core::InList fondos = core::makeInList(QStringLiteral("fondo2_"), kFondosB5);
    Selection out;
    // The item's own columns under the names the row reads them by; the rest are B1's. An item of a
    // folio with a re-allocation (m) is read from the run's copy (t), which holds it mended or not
    // at all; any other as the copy would hold it, from the operation items (b).
    const auto item = [](const char* column) {
        return QStringLiteral("CASE WHEN m.Empresa_Omd IS NULL THEN b.%1 ELSE t.%1 END")
            .arg(QLatin1String(column));
    };
    static const QHash<QString, QString> delJoin = {
        {QStringLiteral("Moneda"), item("Moneda_Instrum")},
        {QStringLiteral("Tasa_Compra_Sel"), item("Tasa_Mercado")},
        {QStringLiteral("Tipo_Nominales_Sel"), item("Tipo_Nominales")},
        {QStringLiteral("Tasa_Emision_Sel"), item("Tasa_Emision")},
        {QStringLiteral("Valor_Invertido_MC_Sel"), item("Valor_Invertido_MC")},
        {QStringLiteral("Valor_Nominal_Cpa"), item("Valor_Nominal")},
        {QStringLiteral("Moneda_Operacion_Sel"), QStringLiteral("d.Moneda_Operacion")},
        {QStringLiteral("Tipo_Instrum_Sel"), item("Tipo_Instrum")}};
    static const QString columnas = core::selectColumns(FilaDeuda::table(), QStringLiteral("a."), delJoin);
    const session::HeldItemConditions held = session::heldItemConditions(
        QStringLiteral("d"), QStringLiteral("b"), kSoloCompras, kSinDerivados, kIncluyeVencidos, fecha_);
    out.sql =
        QStringLiteral("SELECT ") + columnas +
        QStringLiteral(
            " FROM YQ_SUP_1835_B1 a"
            " JOIN YQ_TRA_OMD_DET_RF b ON a.Empresa = b.Empresa AND a.Transaccion = b.Transaccion"
            " AND a.Folio_Interno = b.Folio_Interno AND a.Item_Omd = b.Item_Omd"
            " JOIN YQ_TRA_OMD d ON d.Folio_Interno = a.Folio_Interno AND d.Transaccion = a.Transaccion"
            " AND d.EMPRESA = a.EMPRESA LEFT JOIN (") +
        session::reAllocatedFolios() +
        QStringLiteral(
            ") m ON m.Empresa_Omd = b.Empresa AND m.Transaccion_Omd = b.Transaccion"
            " AND m.Folio_Interno_Omd = b.Folio_Interno"
            " LEFT JOIN YQ_TEMP_OMD_DET_RF t ON t.PID = :Pid AND t.Empresa = b.Empresa"
            " AND t.Transaccion = b.Transaccion AND t.Folio_Interno = b.Folio_Interno AND t.Item_Omd = "
            "b.Item_Omd"
            " WHERE a.Fecha_Proceso = :Fecha AND a.Pais_Emisor <> 'CL' AND a.Instrumento_Equiv NOT IN ") +
        fondos.sql + QStringLiteral(" AND ((m.Empresa_Omd IS NULL AND b.Tipo_Instrum IS NOT NULL AND ") +
        held.sql + QStringLiteral(") OR (m.Empresa_Omd IS NOT NULL AND t.Tipo_Instrum IS NOT NULL))") + s.sql;
    out.params = s.params;
    out.params << fondos.params;
    out.params.append({QStringLiteral(":Fecha"), core::ToQDate(fecha_)});
    out.params.append({QStringLiteral(":Pid"), run.pid});
    out.params << held.params;
    return out;
}

// The amortisation type of the series: "1" one coupon, "3" one coupon amortises, "0" uneven
// instalments, "2" level ones. False: no descriptor or coupon table (error row). The holdings of a
// series share their descriptor and coupon table: each series is read once a run.
QString B5ReadBody::tipoAmortizacion(const FilaDeuda& r, ErrorList& errores, bool& ok) const {
    QStringList clave;
    for (const QString* campo : {&r.Tipo_Instrum_Sel.str(), &r.Nemotecnico.str(), &r.EMISOR.str(),
                                 &r.INSTRUMENTO.str(), &r.SERIE.str(), &r.Moneda.str()})
        clave << *campo;
    for (TDateTime fecha : {r.FECHA_EMISION, r.FECHA_VENCIMIENTO})
        clave << claveNumero(fecha);
    clave << claveNumero(r.Tasa_Emision_Sel);
    const Amortizacion a =
        leeUnaVez(amortizaciones_, clave.join(QChar(0x1f)), [&] { return leeAmortizacion(r); });
    ok = a.ok;
    if (!ok)
        errores.Inserta_Errores(a.modulo, a.mensaje);
    return a.tipo;
}

B5ReadBody::Amortizacion B5ReadBody::leeAmortizacion(const FilaDeuda& r) const {
    Amortizacion a;
    const auto tipo = [&a](const char* t) {
        a.ok = true;
        a.tipo = QLatin1String(t);
        return a;
    };
    TReg_descriptor regDes;
    QString& modulo = a.modulo;
    QString& mensaje = a.mensaje;
    bool ok = false;
    Valoriza_General::Carga_RegDes(r.Tipo_Instrum_Sel.str(), r.Nemotecnico.str(), r.EMISOR.str(),
                                   r.INSTRUMENTO.str(), r.SERIE.str(), r.Moneda.str(), r.Tasa_Emision_Sel,
                                   regDes, modulo, mensaje, ok);
    if (!ok)
        return a;
    if (regDes.NRO_CUPONES == 1)
        return tipo("1");
    TArray_Mem_Desarr tabla;
    TRegistro_Fechas fechas;
    fechas.Fecha_Emision = r.FECHA_EMISION;
    fechas.Fecha_Vencimiento = r.FECHA_VENCIMIENTO;
    fechas.Fecha_Calculo = fecha_;
    DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(tabla, r.Nemotecnico.str(), regDes, fechas, QString(), false,
                                                 true, modulo, mensaje, ok);
    if (!ok)
        return a;
    const int n =
        std::min(static_cast<int>(std::lround(regDes.NRO_CUPONES)), static_cast<int>(tabla.size()) - 1);
    int amortizan = 0;
    for (int k = 1; k <= n; ++k)
        if (tabla[static_cast<size_t>(k)].Amortizacion > 0)
            ++amortizan;
    if (amortizan == 1)
        return tipo("3");
    const auto cuota = [&](int k) {
        const TRegArrayMemDesarr& c = tabla[static_cast<size_t>(k)];
        return DM_Comun().RoundD(4, c.Interes + c.Amortizacion);
    };
    for (int k = 2; k <= n - 1; ++k)
        if (cuota(k) != cuota(1))
            return tipo("0");
    return tipo("2");
}

// The phases of a debt row, in order. Each returns false to leave the holding out, its error row
// written.
const B5ReadBody::FaseDeuda B5ReadBody::kFasesDeuda[] = {
    &B5ReadBody::tipoEmisorDeuda,  &B5ReadBody::tsaDeuda,          &B5ReadBody::paisDeuda,
    &B5ReadBody::instrumentoDeuda, &B5ReadBody::isinDeuda,         &B5ReadBody::valorMercadoDeuda,
    &B5ReadBody::ventaConPacto,    &B5ReadBody::nombreEmisorDeuda, &B5ReadBody::codigosReportados,
    &B5ReadBody::metodoYCriterio,  &B5ReadBody::coberturaDeuda,    &B5ReadBody::custodiaDeuda,
    &B5ReadBody::modelosDeuda,     &B5ReadBody::amortizacionDeuda, &B5ReadBody::efectoDeuda,
    &B5ReadBody::duracionDeuda,    &B5ReadBody::filaDeudaClaves,   &B5ReadBody::filaDeudaValores,
};

bool B5ReadBody::deriveFixedVariable(const FilaDeuda& r, ErrorList& errores) {
    row2_ = B5FixedVariableRow{};
    Deuda d{r, errores};
    d.nemo = r.Nemotecnico.str();
    d.emisor = r.EMISOR.str();
    d.instrumento = r.INSTRUMENTO.str();
    d.serie = r.SERIE.str();
    d.item = r.Item_OMD;
    errores.setHolding(d.nemo, d.emisor, d.instrumento, d.serie);
    d.metodo = hayMetodoEeff_ ? metodoEeff_ : QStringLiteral("XX");
    d.margen = r.Activo_Margen == QLatin1String("S") ? QStringLiteral("M") : QString();
    for (const FaseDeuda fase : kFasesDeuda)
        if (!(this->*fase)(d))
            return false;
    return true;
}

bool B5ReadBody::tipoEmisorDeuda(Deuda& d) {
    QString descripcion;
    bool found = false;
    identidades_.Tipo_Emisor_Mem(d.emisor, fecha_, d.tipoEmisor, descripcion, found);
    if (!found)
        d.errores.Inserta_Errores(kDatosEmisor,
                                  QStringLiteral("No existe definición \"Tipo Emisor\" para: ") + d.emisor);
    return found;
}

bool B5ReadBody::tsaDeuda(Deuda& d) {
    const FilaDeuda& r = d.r;
    d.tsa = puedeTener(
                QStringLiteral("SELECT Folio_Interno FROM YQ_SUP_TSA_INCLUYE WHERE Fecha_Cierre = :fecha"),
                r.Folio_interno, {{QStringLiteral(":fecha"), core::ToQDate(core::DateOf(b5_.fechaTsa))}}) &&
            DM_ComunInversiones().Existe_en_TSA(b5_.fechaTsa, r.Empresa, r.Transaccion, r.Folio_interno,
                                                d.item, QString(), bProcesoTsa_, procesoTsa_);
    return true;
}

// The issuer's country, and the country the file names: the ticker's country of issue when it has one.
bool B5ReadBody::paisDeuda(Deuda& d) {
    d.paisDelEmisor = paisEmisor(d.emisor);
    if (d.paisDelEmisor.isEmpty()) {
        d.errores.Inserta_Errores(kDatosEmisor, QStringLiteral("No existe Pais,para Emisor ") + d.emisor);
        return false;
    }
    d.codigoPais = d.r.PAIS_EMISOR;
    d.pais = equivalencia(QStringLiteral("PSEMISION"), d.nemo);
    if (d.pais.isEmpty())
        d.pais = d.paisDelEmisor;
    else
        equivalenciaMem(kSvs, QStringLiteral("PAISES"), d.pais, d.codigoPais);
    return true;
}

bool B5ReadBody::instrumentoDeuda(Deuda& d) {
    if (!identidades_.Busca_Equivalencia_Instrum_Mem(kSvs, d.instrumento, d.tipoEmisor, fecha_, d.serie,
                                                     d.emisor, d.paisDelEmisor, d.tipoB5))
        d.tipoB5 = equivalencia(QStringLiteral("B5"), d.instrumento);
    if (!d.tipoB5.trimmed().isEmpty())
        return true;
    d.errores.Inserta_Errores(
        kEquiv, QStringLiteral("No existe Equivalencia(\"B5\") Para Instrumento :") + d.instrumento);
    return false;
}

bool B5ReadBody::isinDeuda(Deuda& d) {
    d.isin = equivalencia(QStringLiteral("ISIN"), d.nemo);
    if (d.isin.isEmpty())
        d.isin = equivalencia(QStringLiteral("CUSIP"), d.nemo);
    if (d.isin.isEmpty()) {
        if (!noErrIsin_)
            d.errores.Inserta_Errores(
                kEquiv, QStringLiteral("No existe Equivalencia(ISIN - CUSIP),Nemotecnico :") + d.nemo);
        d.isin = d.nemo;
    }
    return true;
}

// The holding's motive and nominal at market: its one market row, else the sums by motive.
bool B5ReadBody::valorMercadoDeuda(Deuda& d) {
    const FilaDeuda& r = d.r;
    const auto sinRegistro = [&] {
        d.errores.Inserta_Errores(
            QStringLiteral("Datos Valor Mercado : "),
            QStringLiteral("No encuentra registro en YQ_RES_MERCADO Para Folio ") + r.Folio_interno);
        return false;
    };
    const FilaMercado* mercado = filaMercado(r.Transaccion, r.Folio_interno, d.item);
    if (mercado == nullptr || (mercado->filas == 1 && mercado->motivoNulo))
        return sinRegistro();
    if (mercado->filas == 1) {
        d.motivo = mercado->motivo.trimmed();
        d.nominal = mercado->nominal;
        return true;
    }
    // Several rows: their sums by motive, in the table's own order.
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT Motivo_Inv, SUM(Valor_Nominal) FROM YQ_RES_MERCADO WHERE Fecha_Cierre = :fecha"
        " AND Folio_Interno = :folio AND Item_Omd = :item AND Transaccion = :transaccion AND Empresa = "
        ":empresa"
        " GROUP BY Motivo_Inv"));
    q.bindDate(QStringLiteral(":fecha"), fecha_);
    q.bind(QStringLiteral(":folio"), r.Folio_interno);
    q.bind(QStringLiteral(":item"), d.item);
    q.bind(QStringLiteral(":transaccion"), r.Transaccion);
    q.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    q.exec();
    if (!q.next() || q.isNull(0))
        return sinRegistro();
    d.motivo = q.asString(0).trimmed();
    d.nominal = q.asDouble(1);
    return true;
}

// A live sale under repurchase of this position marks it "P".
bool B5ReadBody::ventaConPacto(Deuda& d) {
    const QString folio = d.r.Folio_interno.str().trimmed();
    if (!puedeTener(QStringLiteral("SELECT Folio_Interno_Rel FROM YQ_TRA_OMD_DET_RF"
                                   " WHERE Folio_Interno_Rel IS NOT NULL AND Tipo_Instrum <> 'R'"),
                    folio))
        return true;
    core::Query q = db().query();
    q.prepare(QStringLiteral(
        "SELECT 1 FROM YQ_TRA_OMD_DET_RF a, YQ_TRA_OMD d WHERE d.Folio_Interno = a.Folio_Interno"
        " AND d.Transaccion = a.Transaccion AND d.Empresa = a.Empresa AND a.Tipo_Instrum <> 'R'"
        " AND d.Fecha_Operacion <= :f1 AND a.Empresa = :empresa AND a.Cartera = :cartera"
        " AND d.Fecha_Vcto_Pacto >= :f2 AND a.Folio_Interno_Rel = :folio AND a.Item_Omd_Rel = :item"
        " AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC p WHERE p.Codigo_Transaccion = a.Transaccion"
        " AND p.implicancia = 'PACTO') AND EXISTS (SELECT 1 FROM YQ_SYS_TRAN_IMPLIC v"
        " WHERE v.Codigo_Transaccion = a.Transaccion AND v.implicancia = 'VENTA')"
        " AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Empresa = d.Empresa"
        " AND n.Transaccion = d.Transaccion AND n.Folio = d.Folio_Interno)"));
    q.bindDate(QStringLiteral(":f1"), fecha_);
    q.bindDate(QStringLiteral(":f2"), fecha_);
    q.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
    q.bind(QStringLiteral(":cartera"), d.r.Cartera.str().trimmed());
    q.bind(QStringLiteral(":folio"), folio);
    q.bind(QStringLiteral(":item"), d.item);
    q.exec();
    if (q.next())
        d.margen = QStringLiteral("P");
    return true;
}

bool B5ReadBody::nombreEmisorDeuda(Deuda& d) {
    d.nombreEmisor = nombreIdentidad(d.emisor, false).left(40);
    if (!d.nombreEmisor.trimmed().isEmpty())
        return true;
    d.errores.Inserta_Errores(kDatosEmisor,
                              QStringLiteral("No existe Razon Social, para Emisor ") + d.emisor);
    return false;
}

// The guarantor state, the other-investment suffix, the ticker as reported and its treatment.
bool B5ReadBody::codigosReportados(Deuda& d) {
    d.estadoGarante = d.tipoB5 == QLatin1String("A") ? d.paisDelEmisor : QString();
    QString sufijo;
    if (equivalenciaMem(QStringLiteral("OTRINVDEP"), QStringLiteral("NEMOTECNIC"), d.nemo, sufijo))
        d.tipoB5 += sufijo;
    d.nemoReportado = d.nemo;
    const QString nemoB5 = equivalencia(QStringLiteral("B5"), d.nemo);
    if (!nemoB5.trimmed().isEmpty())
        d.nemoReportado = nemoB5;
    d.tratamiento = equivalencia(QStringLiteral("B5-TRATAM"), d.nemo);
    return true;
}

// The statements' method and the valuation criterion, from the motive and the supervisor's method.
bool B5ReadBody::metodoYCriterio(Deuda& d) {
    const FilaDeuda& r = d.r;
    if (d.motivo == QLatin1String("EE"))
        d.metodo = QStringLiteral("EE");
    if (!metodoCui(r.Cartera, d.nemo).isEmpty())
        d.metodo = QStringLiteral("CUI");
    d.criterio = QStringLiteral("CA");
    valuaciones_.Busca_Valor_Super_Mem(QStringLiteral("SVS"), r.Empresa.str().trimmed(),
                                       r.Cartera.str().trimmed(), d.paisDelEmisor, d.emisor, d.instrumento,
                                       d.serie, d.motivo, d.valorizacion);
    if (d.metodo == QLatin1String("EE"))
        return true;
    const bool cui = d.metodo == QLatin1String("CUI");
    if ((d.valorizacion.isEmpty() || d.valorizacion == QLatin1String("COMPRA")) && !cui) {
        d.metodo = QStringLiteral("CA");
    } else if (d.valorizacion == QLatin1String("MERCADO")) {
        if (!cui)
            d.metodo = QStringLiteral("VR");
        d.criterio = QStringLiteral("VR");
    }
    return true;
}

bool B5ReadBody::coberturaDeuda(Deuda& d) {
    const FilaDeuda& r = d.r;
    const QString& empresa = DM_Variables_Menu().sEmpresa_Usuario;
    if (puedeTener(
            QStringLiteral("SELECT Folio_Interno FROM YQ_TRA_OMD_DATADI_UNI WHERE Tipo_Dato = 'TIPOCOB'"),
            core::Trim(r.Folio_interno)))
        DM_Comun().Busca_Datos_Universales(empresa, r.Transaccion, r.Folio_interno, fecha_,
                                           QStringLiteral("TIPOCOB"), d.item, d.cobertura);
    d.cobertura = d.cobertura.trimmed();
    if (!d.cobertura.isEmpty())
        return true;
    if (puedeTener(QStringLiteral("SELECT Folio_Interno_Rel FROM YQ_TRA_FWD_DET_GARANTIA UNION"
                                  " SELECT Folio_Interno_Rel FROM YQ_TRA_OMD_DET_RF WHERE Transaccion = 'S'"),
                   r.Folio_interno))
        DM_ComunInversiones().Busca_Cobertura_XJV(empresa, r.Transaccion, r.Folio_interno, d.item,
                                                  d.cobertura);
    d.cobertura = d.cobertura.trimmed();
    if (d.cobertura.isEmpty() || d.cobertura == QLatin1String("N"))
        d.cobertura = QStringLiteral("N");
    return true;
}

bool B5ReadBody::custodiaDeuda(Deuda& d) {
    const QString custodia = d.r.CUSTODIA.str();
    d.nombreCustodio = custodio(custodia, QString());
    d.riesgoPais = riesgoPaisCustodia(custodia, d.nemo, d.instrumento, d.errores);
    equivalenciaMem(kSvs, QStringLiteral("RIESGO1835"), d.riesgoPais, d.riesgoPais);
    return true;
}

// The valuation model (a warning when a single-account portfolio at cost has none), the own
// impairment model and the parent's country.
bool B5ReadBody::modelosDeuda(Deuda& d) {
    const FilaDeuda& r = d.r;
    const QString cartera = r.Cartera;
    d.modelo = QStringLiteral("NO");
    if (!parametro(cartera.trimmed(), QStringLiteral("MODELO-RF"), d.modelo) &&
        !parametro(r.Empresa.str().trimmed(), QStringLiteral("MODELO-RF"), d.modelo) &&
        d.metodo == QLatin1String("CUI") && d.valorizacion == QLatin1String("COMPRA")) {
        d.errores.Inserta_Errores(QStringLiteral("Modelo Valoración"),
                                  QStringLiteral("ADVERTENCIA: No existe parámetro modelo para cartera : ") +
                                      cartera + QStringLiteral(" (CUI) a Costo Amortizado"));
    }
    double valor = 0, deterioro = 0;
    QString tipoCarga;
    bool ok = false;
    if (puedeTener(
            QStringLiteral("SELECT Folio_Interno FROM YQ_RES_PROV_IMPAIRMENT WHERE Fecha_Desde = :fecha"),
            r.Folio_interno, {{QStringLiteral(":fecha"), core::ToQDate(core::DateOf(fecha_))}})) {
        const TDM_Variables_Menu& menu = DM_Variables_Menu();
        DM_ComunInversiones().Leer_PROV_IMPAIRMENT(
            codigoProcesoDeterioro_, menu.sEmpresa_Usuario, r.Transaccion, r.Folio_interno, d.item, fecha_,
            menu.smoneda_nacional_gen, valor, d.modeloPropio, deterioro, tipoCarga, ok);
    }
    if (d.modeloPropio.isEmpty() || d.modeloPropio == QLatin1String(" "))
        d.modeloPropio = QStringLiteral("NO");
    d.paisMatriz = d.pais;
    equivalenciaMem(QStringLiteral("PAISMATRIZ"), QStringLiteral("PAISES"), d.emisor, d.paisMatriz);
    return true;
}

// The amortisation type of the series and whether the series' risk state has increased.
bool B5ReadBody::amortizacionDeuda(Deuda& d) {
    bool ok = false;
    d.amortizacion = tipoAmortizacion(d.r, d.errores, ok);
    if (!ok)
        return false;
    d.incremento = leeUnaVez(incrementos_, d.nemo, [&] {
        core::Query q = db().query();
        q.prepare(
            QStringLiteral("SELECT CODIGO_ESTADO FROM YQ_FIN_NEM_RFIJA_EST WHERE CODIGO_NEMOTECNICO = :nemo "
                           "AND FECHA_DESDE <= :f1"
                           " AND (FECHA_HASTA IS NULL OR FECHA_HASTA >= :f2)"));
        q.bind(QStringLiteral(":nemo"), d.nemo);
        q.bindDate(QStringLiteral(":f1"), fecha_);
        q.bindDate(QStringLiteral(":f2"), fecha_);
        q.exec();
        return q.next() && q.asString(0).trimmed() != QLatin1String("1") ? QStringLiteral("S")
                                                                         : QStringLiteral("N");
    });
    return true;
}

bool B5ReadBody::efectoDeuda(Deuda& d) {
    return efectoPatrimonio(d.r.Empresa, d.r.Cartera, d.emisor, d.instrumento, d.serie, d.motivo, d.errores,
                            d.efecto);
}

// The row's duration, else that of the holding's market row when it is positive.
bool B5ReadBody::duracionDeuda(Deuda& d) {
    const FilaDeuda& r = d.r;
    d.duracion = r.DURACION;
    if (d.duracion != 0)
        return true;
    const QString transaccion = r.Transaccion.str().trimmed(), folio = r.Folio_interno.str().trimmed();
    const FilaMercado* propia = filaMercado(transaccion, folio, d.item);
    if (propia != nullptr && propia->filas == 1) {
        if (propia->duracion > 0)
            d.duracion = propia->duracion;
    } else if (propia != nullptr) {
        core::Query q = db().query();
        q.prepare(QStringLiteral(
            "SELECT Duration FROM YQ_RES_MERCADO WHERE FECHA_CIERRE = :fecha AND EMPRESA = :empresa"
            " AND TRANSACCION = :transaccion AND FOLIO_INTERNO = :folio AND ITEM_OMD = :item"));
        q.bindDate(QStringLiteral(":fecha"), fecha_);
        q.bind(QStringLiteral(":empresa"), DM_Variables_Menu().sEmpresa_Usuario);
        q.bind(QStringLiteral(":transaccion"), transaccion);
        q.bind(QStringLiteral(":folio"), folio);
        q.bind(QStringLiteral(":item"), d.item);
        q.exec();
        if (q.next() && q.asDouble(0) > 0)
            d.duracion = q.asDouble(0);
    }
    return true;
}

// The row's keys, codes and names.
bool B5ReadBody::filaDeudaClaves(Deuda& d) {
    const FilaDeuda& r = d.r;
    B5FixedVariableRow& o = row2_;
    o.EMPRESA = corto(r.Empresa, 10);
    o.CARTERA = r.Cartera.str().left(10);
    o.FECHA_PROCESO = fecha_;
    o.FOLIO_INTERNO = corto(r.Folio_interno, 15);
    o.TRANSACCION = corto(r.Transaccion, 10);
    o.ITEM_OMD = d.item;
    o.INSTRUMENTO = corto(d.instrumento, 10);
    o.TIPO_INSTRUMENTO = d.tipoB5.left(10);
    o.PAIS = corto(d.pais, 10);
    o.PAIS_EQUIV = corto(d.codigoPais, 2);
    o.ESTADO_GARANTE = corto(d.estadoGarante, 2);
    o.EMISOR = d.emisor.left(10);
    o.NOMBRE_EMISOR = limpio(d.nombreEmisor);
    o.NEMOTECNICO = corto(d.nemoReportado, 30);
    o.ISIN_CUSIP = corto(d.isin, 30);
    o.MONEDA = corto(r.Moneda, 15);
    o.MONEDA_EQUIV = corto(r.Moneda_Equiv, 15);
    o.FECHA_EMISION = r.FECHA_EMISION;
    o.FECHA_COMPRA = r.FECHA_COMPRA;
    o.FECHA_VENCIMIENTO = r.FECHA_VENCIMIENTO;
    o.TASA_DE_INTERES = r.TASA_DE_INTERES.str().left(20);
    o.TIPO_INTERES = r.TIPO_INTERES.str().left(1);
    o.PROHIBICION = corto(r.Prohibicion, 1);
    o.MARGEN_PACTO = d.margen.left(1);
    o.CLASIF_RIESGO = corto(r.Clasif_Riesgo_Cierre, 15);
    o.TIPO_FONDO = corto(r.TIPO_FONDO, 4);
    o.DESCRIPCION_FONDO = corto(r.DESCRIPCION_FONDO, 30);
    o.NOMBRE_CARTERA = corto(r.NOMBRE_CARTERA, 30);
    o.INGRESO = QStringLiteral("N");
    o.TIPO_NOMINALES = r.Tipo_Nominales_Sel.str().left(1);
    if (r.Tipo_Instrum_Sel.str() != QLatin1String("S"))
        o.TRATAMIENTO = QStringLiteral("SC");
    else
        o.TRATAMIENTO = d.tratamiento.trimmed().isEmpty() ? QStringLiteral("CC") : d.tratamiento;
    o.TASA_BASE = r.TASA_BASE.str().left(12);
    o.ACTIVO_MARGEN = activoMargen(r.Activo_Margen);
    o.RELACIONADO = r.Relacionado.str().left(2);
    o.CLASIFICACION_INVERSION = r.clasificacion_inversion.str().left(2);
    return true;
}

// The row's amounts, rates and what the phases settled.
bool B5ReadBody::filaDeudaValores(Deuda& d) {
    const FilaDeuda& r = d.r;
    B5FixedVariableRow& o = row2_;
    o.TASA_COMPRA = r.Tasa_Compra_Sel;
    o.VALOR_PTE_UM_CPA = r.Valor_Pte_MC_Cpa / 1000;
    o.PROV_VOLUNTARIA = DM_Comun().redondeo_moneda(QStringLiteral("CLP"), r.Provision_MC / 1000, fecha_);
    o.VALOR_FINAL = r.Valor_Final_MC;
    o.VALOR_NOMINAL = d.nominal;
    o.TASA_EMISION = r.Tasa_Emision_Sel;
    const double invertido = r.Valor_Invertido_MC_Sel;
    const double nominalCompra = r.Valor_Nominal_Cpa;
    o.VALOR_COMPRA = nominalCompra != 0
                         ? DM_Comun().redondeo_moneda(r.Moneda_Operacion_Sel,
                                                      r.Valor_Nominal * invertido / nominalCompra, fecha_)
                         : invertido;
    o.TASA_MERCADO = r.Tir_Mdo;
    o.VALOR_DE_MERCADO = r.Valor_Pte_MC_Mdo / 1000;
    o.UNIDADES_MARGEN = 0;
    o.TSA = d.tsa ? QStringLiteral("SI") : QStringLiteral("NO");
    o.METOD_CLASIF_VALORIZ_EEFF = d.metodo.left(6);
    o.MODELO_VALORACION = d.modelo.left(4);
    o.MODELO_PROPIO_DETERIORO = d.modeloPropio.left(2);
    o.CRITERIO_VALORIZACION = d.criterio.left(2);
    o.COBERTURA = d.cobertura.left(5);
    o.CUSTODIADO = QStringLiteral("S");
    o.NOMBRE_CUSTODIO = limpio(d.nombreCustodio).left(60);
    o.CLASIF_RIESGO_PAIS = d.riesgoPais.left(4);
    o.REGULADOR = limpio(regulador(d.emisor, d.instrumento)).left(40);
    o.PAIS_MATRIZ = d.paisMatriz.left(2);
    o.PLAZO_AL_VCTO = DM_Comun().Redondeo(0, DM_Comun().MonthsBetween(fecha_, o.FECHA_VENCIMIENTO));
    o.DURACION = d.duracion;
    o.TIPO_AMORTIZACION = d.amortizacion.left(2);
    o.INCREMENTO_RIESGO = d.incremento.left(1);
    o.EFECTO_PATRIMONIO = d.efecto.left(2);
    return true;
}

}  // namespace circular1835::b5
