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
    // The join's own columns under the names the row reads them by; the rest are B1's.
    static const QHash<QString, QString> delJoin = {
        {QStringLiteral("Moneda"), QStringLiteral("b.Moneda_Instrum")},
        {QStringLiteral("Tasa_Compra_Sel"), QStringLiteral("b.Tasa_Mercado")},
        {QStringLiteral("Tipo_Nominales_Sel"), QStringLiteral("b.Tipo_Nominales")},
        {QStringLiteral("Tasa_Emision_Sel"), QStringLiteral("b.Tasa_Emision")},
        {QStringLiteral("Valor_Invertido_MC_Sel"), QStringLiteral("b.Valor_Invertido_MC")},
        {QStringLiteral("Valor_Nominal_Cpa"), QStringLiteral("b.Valor_Nominal")},
        {QStringLiteral("Moneda_Operacion_Sel"), QStringLiteral("d.Moneda_Operacion")},
        {QStringLiteral("Tipo_Instrum_Sel"), QStringLiteral("b.Tipo_Instrum")}};
    static const QString columnas = core::selectColumns(FilaDeuda::table(), QStringLiteral("a."), delJoin);
    out.sql =
        QStringLiteral("SELECT ") + columnas +
        QStringLiteral(
            " FROM YQ_SUP_1835_B1 a, YQ_TEMP_OMD_DET_RF b, YQ_TRA_OMD d"
            " WHERE a.Fecha_Proceso = :Fecha AND a.Pais_Emisor <> 'CL' AND a.Empresa = b.Empresa"
            " AND b.PID = :Pid AND a.Transaccion = b.Transaccion AND a.Folio_Interno = b.Folio_Interno"
            " AND a.Item_Omd = b.Item_Omd AND b.Tipo_Instrum IS NOT NULL AND a.Instrumento_Equiv NOT IN ") +
        fondos.sql +
        QStringLiteral(
            " AND d.Folio_Interno = a.Folio_Interno AND d.Transaccion = a.Transaccion"
            " AND d.EMPRESA = a.EMPRESA") +
        s.sql;
    out.params = s.params;
    out.params << fondos.params;
    out.params.append({QStringLiteral(":Fecha"), core::ToQDate(fecha_)});
    out.params.append({QStringLiteral(":Pid"), run.pid});
    return out;
}

// The amortisation type of the series: "1" one coupon, "3" one coupon amortises, "0" uneven
// instalments, "2" level ones. False: no descriptor or coupon table (error row). The holdings of a
// series share their descriptor and coupon table: each series is read once a run.
QString B5ReadBody::tipoAmortizacion(const FilaDeuda& r, ErrorList& errores, bool& ok) const {
    QStringList clave;
    for (const QString* campo : {&r.Tipo_Instrum_Sel.str(), &r.Nemotecnico.str(), &r.EMISOR.str(), &r.INSTRUMENTO.str(),
                                  &r.SERIE.str(), &r.Moneda.str()})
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
    Valoriza_General::Carga_RegDes(
        r.Tipo_Instrum_Sel.str(), r.Nemotecnico.str(),
        r.EMISOR.str(), r.INSTRUMENTO.str(),
        r.SERIE.str(), r.Moneda.str(),
        r.Tasa_Emision_Sel, regDes, modulo, mensaje, ok);
    if (!ok)
        return a;
    if (regDes.NRO_CUPONES == 1)
        return tipo("1");
    TArray_Mem_Desarr tabla;
    TRegistro_Fechas fechas;
    fechas.Fecha_Emision = r.FECHA_EMISION;
    fechas.Fecha_Vencimiento = r.FECHA_VENCIMIENTO;
    fechas.Fecha_Calculo = fecha_;
    DM_Tabla_Mem_Desarr_TFija().carga_Mem_Desarr(tabla, r.Nemotecnico.str(),
                                                 regDes, fechas, QString(), false, true, modulo, mensaje, ok);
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

bool B5ReadBody::deriveFixedVariable(const FilaDeuda& r, ErrorList& errores) {
    B5FixedVariableRow& o = row2_;
    o = B5FixedVariableRow{};
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    TdmComunInversiones& inv = DM_ComunInversiones();
    const QString &empresa = r.Empresa, &cartera = r.Cartera, &transaccion = r.Transaccion;
    const QString& folio = r.Folio_interno;
    const QString nemo = r.Nemotecnico.str();
    const QString emisor = r.EMISOR.str(), instrumento = r.INSTRUMENTO.str();
    const QString serie = r.SERIE.str();
    const double item = r.Item_OMD;
    errores.setHolding(nemo, emisor, instrumento, serie);

    QString metodo = hayMetodoEeff_ ? metodoEeff_ : QStringLiteral("XX");
    QString margen = r.Activo_Margen == QLatin1String("S") ? QStringLiteral("M") : QString();

    QString tipoEmisor, descripcion;
    bool found = false;
    identidades_.Tipo_Emisor_Mem(emisor, fecha_, tipoEmisor, descripcion, found);
    if (!found) {
        errores.Inserta_Errores(kDatosEmisor,
                                QStringLiteral("No existe definición \"Tipo Emisor\" para: ") + emisor);
        return false;
    }
    const bool tsa =
        puedeTener(QStringLiteral("SELECT Folio_Interno FROM YQ_SUP_TSA_INCLUYE WHERE Fecha_Cierre = :fecha"),
                   folio, {{QStringLiteral(":fecha"), core::ToQDate(core::DateOf(b5_.fechaTsa))}}) &&
        inv.Existe_en_TSA(b5_.fechaTsa, empresa, transaccion, folio, item, QString(), bProcesoTsa_,
                          procesoTsa_);
    const QString paisDelEmisor = paisEmisor(emisor);
    if (paisDelEmisor.isEmpty()) {
        errores.Inserta_Errores(kDatosEmisor, QStringLiteral("No existe Pais,para Emisor ") + emisor);
        return false;
    }
    QString codigoPais = r.PAIS_EMISOR;
    QString pais = equivalencia(QStringLiteral("PSEMISION"), nemo);
    if (pais.isEmpty())
        pais = paisDelEmisor;
    else
        equivalenciaMem(kSvs, QStringLiteral("PAISES"), pais, codigoPais);

    QString tipoB5;
    if (!identidades_.Busca_Equivalencia_Instrum_Mem(kSvs, instrumento, tipoEmisor, fecha_, serie, emisor,
                                                     paisDelEmisor, tipoB5))
        tipoB5 = equivalencia(QStringLiteral("B5"), instrumento);
    if (tipoB5.trimmed().isEmpty()) {
        errores.Inserta_Errores(
            kEquiv, QStringLiteral("No existe Equivalencia(\"B5\") Para Instrumento :") + instrumento);
        return false;
    }
    QString isin = equivalencia(QStringLiteral("ISIN"), nemo);
    if (isin.isEmpty())
        isin = equivalencia(QStringLiteral("CUSIP"), nemo);
    if (isin.isEmpty()) {
        if (!noErrIsin_)
            errores.Inserta_Errores(
                kEquiv, QStringLiteral("No existe Equivalencia(ISIN - CUSIP),Nemotecnico :") + nemo);
        isin = nemo;
    }

    QString motivo;
    double nominal = 0;
    const FilaMercado* mercado = filaMercado(transaccion, folio, item);
    if (mercado == nullptr || (mercado->filas == 1 && mercado->motivoNulo)) {
        errores.Inserta_Errores(
            QStringLiteral("Datos Valor Mercado : "),
            QStringLiteral("No encuentra registro en YQ_RES_MERCADO Para Folio ") + folio);
        return false;
    }
    if (mercado->filas == 1) {
        motivo = mercado->motivo.trimmed();
        nominal = mercado->nominal;
    } else {
        // Several rows: their sums by motive, in the table's own order.
        core::Query q = db().query();
        q.prepare(QStringLiteral(
            "SELECT Motivo_Inv, SUM(Valor_Nominal) FROM YQ_RES_MERCADO WHERE Fecha_Cierre = :fecha"
            " AND Folio_Interno = :folio AND Item_Omd = :item AND Transaccion = :transaccion AND Empresa = "
            ":empresa"
            " GROUP BY Motivo_Inv"));
        q.bindDate(QStringLiteral(":fecha"), fecha_);
        q.bind(QStringLiteral(":folio"), folio);
        q.bind(QStringLiteral(":item"), item);
        q.bind(QStringLiteral(":transaccion"), transaccion);
        q.bind(QStringLiteral(":empresa"), menu.sEmpresa_Usuario);
        q.exec();
        if (!q.next() || q.isNull(0)) {
            errores.Inserta_Errores(
                QStringLiteral("Datos Valor Mercado : "),
                QStringLiteral("No encuentra registro en YQ_RES_MERCADO Para Folio ") + folio);
            return false;
        }
        motivo = q.asString(0).trimmed();
        nominal = q.asDouble(1);
    }
    if (puedeTener(QStringLiteral("SELECT Folio_Interno_Rel FROM YQ_TRA_OMD_DET_RF"
                                  " WHERE Folio_Interno_Rel IS NOT NULL AND Tipo_Instrum <> 'R'"),
                   folio.trimmed())) {
        // A live sale under repurchase of this position.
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
        q.bind(QStringLiteral(":empresa"), menu.sEmpresa_Usuario);
        q.bind(QStringLiteral(":cartera"), cartera.trimmed());
        q.bind(QStringLiteral(":folio"), folio.trimmed());
        q.bind(QStringLiteral(":item"), item);
        q.exec();
        if (q.next())
            margen = QStringLiteral("P");
    }
    const QString nombreEmisor = nombreIdentidad(emisor, false).left(40);
    if (nombreEmisor.trimmed().isEmpty()) {
        errores.Inserta_Errores(kDatosEmisor,
                                QStringLiteral("No existe Razon Social, para Emisor ") + emisor);
        return false;
    }
    const QString estadoGarante = tipoB5 == QLatin1String("A") ? paisDelEmisor : QString();
    QString sufijo;
    if (equivalenciaMem(QStringLiteral("OTRINVDEP"), QStringLiteral("NEMOTECNIC"), nemo, sufijo))
        tipoB5 += sufijo;
    QString nemoReportado = nemo;
    const QString nemoB5 = equivalencia(QStringLiteral("B5"), nemo);
    if (!nemoB5.trimmed().isEmpty())
        nemoReportado = nemoB5;
    const QString tratamiento = equivalencia(QStringLiteral("B5-TRATAM"), nemo);

    if (motivo == QLatin1String("EE"))
        metodo = QStringLiteral("EE");
    if (!metodoCui(cartera, nemo).isEmpty())
        metodo = QStringLiteral("CUI");
    QString criterio = QStringLiteral("CA");
    QString valorizacion;
    valuaciones_.Busca_Valor_Super_Mem(QStringLiteral("SVS"), empresa.trimmed(), cartera.trimmed(),
                                       paisDelEmisor, emisor, instrumento, serie, motivo, valorizacion);
    if (metodo != QLatin1String("EE")) {
        const bool cui = metodo == QLatin1String("CUI");
        if ((valorizacion.isEmpty() || valorizacion == QLatin1String("COMPRA")) && !cui) {
            metodo = QStringLiteral("CA");
        } else if (valorizacion == QLatin1String("MERCADO")) {
            if (!cui)
                metodo = QStringLiteral("VR");
            criterio = QStringLiteral("VR");
        }
    }

    QString cobertura;
    if (puedeTener(
            QStringLiteral("SELECT Folio_Interno FROM YQ_TRA_OMD_DATADI_UNI WHERE Tipo_Dato = 'TIPOCOB'"),
            core::Trim(folio)))
        DM_Comun().Busca_Datos_Universales(menu.sEmpresa_Usuario, transaccion, folio, fecha_,
                                           QStringLiteral("TIPOCOB"), item, cobertura);
    cobertura = cobertura.trimmed();
    if (cobertura.isEmpty()) {
        if (puedeTener(
                QStringLiteral("SELECT Folio_Interno_Rel FROM YQ_TRA_FWD_DET_GARANTIA UNION"
                               " SELECT Folio_Interno_Rel FROM YQ_TRA_OMD_DET_RF WHERE Transaccion = 'S'"),
                folio))
            inv.Busca_Cobertura_XJV(menu.sEmpresa_Usuario, transaccion, folio, item, cobertura);
        cobertura = cobertura.trimmed();
        if (cobertura.isEmpty() || cobertura == QLatin1String("N"))
            cobertura = QStringLiteral("N");
    }

    const QString custodia = r.CUSTODIA.str();
    const QString nombreCustodio = custodio(custodia, QString());
    QString riesgoPais = riesgoPaisCustodia(custodia, nemo, instrumento, errores);
    equivalenciaMem(kSvs, QStringLiteral("RIESGO1835"), riesgoPais, riesgoPais);

    QString modelo = QStringLiteral("NO");
    if (!parametro(cartera.trimmed(), QStringLiteral("MODELO-RF"), modelo) &&
        !parametro(empresa.trimmed(), QStringLiteral("MODELO-RF"), modelo) &&
        metodo == QLatin1String("CUI") && valorizacion == QLatin1String("COMPRA")) {
        errores.Inserta_Errores(QStringLiteral("Modelo Valoración"),
                                QStringLiteral("ADVERTENCIA: No existe parámetro modelo para cartera : ") +
                                    cartera + QStringLiteral(" (CUI) a Costo Amortizado"));
    }
    QString modeloPropio;
    {
        double valor = 0, deterioro = 0;
        QString tipoCarga;
        bool ok = false;
        if (puedeTener(
                QStringLiteral("SELECT Folio_Interno FROM YQ_RES_PROV_IMPAIRMENT WHERE Fecha_Desde = :fecha"),
                folio, {{QStringLiteral(":fecha"), core::ToQDate(core::DateOf(fecha_))}}))
            inv.Leer_PROV_IMPAIRMENT(codigoProcesoDeterioro_, menu.sEmpresa_Usuario, transaccion, folio, item,
                                     fecha_, menu.smoneda_nacional_gen, valor, modeloPropio, deterioro,
                                     tipoCarga, ok);
        if (modeloPropio.isEmpty() || modeloPropio == QLatin1String(" "))
            modeloPropio = QStringLiteral("NO");
    }
    QString paisMatriz = pais;
    equivalenciaMem(QStringLiteral("PAISMATRIZ"), QStringLiteral("PAISES"), emisor, paisMatriz);

    bool ok = false;
    const QString amortizacion = tipoAmortizacion(r, errores, ok);
    if (!ok)
        return false;

    const QString incremento = leeUnaVez(incrementos_, nemo, [&] {
        core::Query q = db().query();
        q.prepare(
            QStringLiteral("SELECT CODIGO_ESTADO FROM YQ_FIN_NEM_RFIJA_EST WHERE CODIGO_NEMOTECNICO = :nemo "
                           "AND FECHA_DESDE <= :f1"
                           " AND (FECHA_HASTA IS NULL OR FECHA_HASTA >= :f2)"));
        q.bind(QStringLiteral(":nemo"), nemo);
        q.bindDate(QStringLiteral(":f1"), fecha_);
        q.bindDate(QStringLiteral(":f2"), fecha_);
        q.exec();
        return q.next() && q.asString(0).trimmed() != QLatin1String("1") ? QStringLiteral("S")
                                                                         : QStringLiteral("N");
    });
    QString efecto;
    if (!efectoPatrimonio(empresa, cartera, emisor, instrumento, serie, motivo, errores, efecto))
        return false;

    double duracion = r.DURACION;
    const FilaMercado* propia =
        duracion == 0 ? filaMercado(transaccion.trimmed(), folio.trimmed(), item) : nullptr;
    if (propia != nullptr && propia->filas == 1) {
        if (propia->duracion > 0)
            duracion = propia->duracion;
    } else if (propia != nullptr) {
        core::Query q = db().query();
        q.prepare(QStringLiteral(
            "SELECT Duration FROM YQ_RES_MERCADO WHERE FECHA_CIERRE = :fecha AND EMPRESA = :empresa"
            " AND TRANSACCION = :transaccion AND FOLIO_INTERNO = :folio AND ITEM_OMD = :item"));
        q.bindDate(QStringLiteral(":fecha"), fecha_);
        q.bind(QStringLiteral(":empresa"), menu.sEmpresa_Usuario);
        q.bind(QStringLiteral(":transaccion"), transaccion.trimmed());
        q.bind(QStringLiteral(":folio"), folio.trimmed());
        q.bind(QStringLiteral(":item"), item);
        q.exec();
        if (q.next() && q.asDouble(0) > 0)
            duracion = q.asDouble(0);
    }

    const auto corto = [&](const QString& text, int n) { return limpio(text.left(n)); };
    o.EMPRESA = corto(empresa, 10);
    o.CARTERA = cartera.left(10);
    o.FECHA_PROCESO = fecha_;
    o.FOLIO_INTERNO = corto(folio, 15);
    o.TRANSACCION = corto(transaccion, 10);
    o.ITEM_OMD = item;
    o.INSTRUMENTO = corto(instrumento, 10);
    o.TIPO_INSTRUMENTO = tipoB5.left(10);
    o.PAIS = corto(pais, 10);
    o.PAIS_EQUIV = corto(codigoPais, 2);
    o.ESTADO_GARANTE = corto(estadoGarante, 2);
    o.EMISOR = emisor.left(10);
    o.NOMBRE_EMISOR = limpio(nombreEmisor);
    o.NEMOTECNICO = corto(nemoReportado, 30);
    o.ISIN_CUSIP = corto(isin, 30);
    o.MONEDA = corto(r.Moneda, 15);
    o.MONEDA_EQUIV = corto(r.Moneda_Equiv, 15);
    o.FECHA_EMISION = r.FECHA_EMISION;
    o.FECHA_COMPRA = r.FECHA_COMPRA;
    o.FECHA_VENCIMIENTO = r.FECHA_VENCIMIENTO;
    o.TASA_DE_INTERES = r.TASA_DE_INTERES.str().left(20);
    o.TIPO_INTERES = r.TIPO_INTERES.str().left(1);
    o.TASA_COMPRA = r.Tasa_Compra_Sel;
    o.VALOR_PTE_UM_CPA = r.Valor_Pte_MC_Cpa / 1000;
    o.PROV_VOLUNTARIA = DM_Comun().redondeo_moneda(QStringLiteral("CLP"),
                                                   r.Provision_MC / 1000, fecha_);
    o.VALOR_FINAL = r.Valor_Final_MC;
    o.PROHIBICION = corto(r.Prohibicion, 1);
    o.MARGEN_PACTO = margen.left(1);
    o.CLASIF_RIESGO = corto(r.Clasif_Riesgo_Cierre, 15);
    o.TIPO_FONDO = corto(r.TIPO_FONDO, 4);
    o.DESCRIPCION_FONDO = corto(r.DESCRIPCION_FONDO, 30);
    o.NOMBRE_CARTERA = corto(r.NOMBRE_CARTERA, 30);
    o.INGRESO = QStringLiteral("N");
    o.VALOR_NOMINAL = nominal;
    o.TIPO_NOMINALES = r.Tipo_Nominales_Sel.str().left(1);
    if (r.Tipo_Instrum_Sel.str() != QLatin1String("S"))
        o.TRATAMIENTO = QStringLiteral("SC");
    else
        o.TRATAMIENTO = tratamiento.trimmed().isEmpty() ? QStringLiteral("CC") : tratamiento;
    o.TASA_EMISION = r.Tasa_Emision_Sel;
    o.TASA_BASE = r.TASA_BASE.str().left(12);
    const double invertido = r.Valor_Invertido_MC_Sel;
    const double nominalCompra = r.Valor_Nominal_Cpa;
    o.VALOR_COMPRA = nominalCompra != 0
                         ? DM_Comun().redondeo_moneda(
                               r.Moneda_Operacion_Sel,
                               r.Valor_Nominal * invertido / nominalCompra, fecha_)
                         : invertido;
    o.TASA_MERCADO = r.Tir_Mdo;
    o.VALOR_DE_MERCADO = r.Valor_Pte_MC_Mdo / 1000;
    const QString& activoMargen = r.Activo_Margen;
    o.ACTIVO_MARGEN =
        activoMargen == QLatin1String("N") || activoMargen.isEmpty() || activoMargen == QLatin1String(" ")
            ? QStringLiteral("N")
            : limpio(activoMargen);
    o.UNIDADES_MARGEN = 0;
    o.RELACIONADO = r.Relacionado.str().left(2);
    o.CLASIFICACION_INVERSION = r.clasificacion_inversion.str().left(2);
    o.TSA = tsa ? QStringLiteral("SI") : QStringLiteral("NO");
    o.METOD_CLASIF_VALORIZ_EEFF = metodo.left(6);
    o.MODELO_VALORACION = modelo.left(4);
    o.MODELO_PROPIO_DETERIORO = modeloPropio.left(2);
    o.CRITERIO_VALORIZACION = criterio.left(2);
    o.COBERTURA = cobertura.left(5);
    o.CUSTODIADO = QStringLiteral("S");
    o.NOMBRE_CUSTODIO = limpio(nombreCustodio).left(60);
    o.CLASIF_RIESGO_PAIS = riesgoPais.left(4);
    o.REGULADOR = limpio(regulador(emisor, instrumento)).left(40);
    o.PAIS_MATRIZ = paisMatriz.left(2);
    o.PLAZO_AL_VCTO = DM_Comun().Redondeo(0, DM_Comun().MonthsBetween(fecha_, o.FECHA_VENCIMIENTO));
    o.DURACION = duracion;
    o.TIPO_AMORTIZACION = amortizacion.left(2);
    o.INCREMENTO_RIESGO = incremento.left(1);
    o.EFECTO_PATRIMONIO = efecto.left(2);
    return true;
}

}  // namespace circular1835::b5
