#include "circular1512/coupons/Tdm_Calculo_Vctos_Cupones.h"

#include <QStringList>
#include <algorithm>

#include "caches/DM_FuncionesMemory.h"
#include "circular1512/ProjectionEngineRun.h"
#include "circular1512/Tdm_Proyeccion_Vctos.h"
#include "core/Strings.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "reports/progress/TFrmMensajesProcesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "session/lookups/DM_Ayuda_Tipo_Empresas.h"
#include "session/lookups/DM_Paises.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

const QString kProceso = QStringLiteral("PROYECCION");
const QString kModulo = QStringLiteral("Proyeccion de Vencimientos");

core::Database& db() { return dmBaseDatos().Conexion_BaseDatos; }

bool& abortar() { return DM_Variables_Menu().Abortar; }

void mostrar(const QString& texto) { Mensajes_Procesos::Mostrar_Mensaje(texto, abortar()); }

bool implica(const QString& transaccion, const char* implicancia) {
    return DM_FuncionesMemory().transaccion_implica_Mem(transaccion, QLatin1String(implicancia));
}

const QString kColumnas = QStringLiteral(
    "FECHA_OPERACION, CARTERA, EMPRESA, TRANSACCION, FOLIO_INTERNO, ITEM_OMD, TRANSACCION_VTA, FOLIO_INTERNO_VTA,"
    " ITEM_OMD_VTA, NEMOTECNICO, TIPO_INSTRUM, VALOR_NOMINAL, TASA_MERCADO, MONEDA_INSTRUM, TIPO_NOMINALES, EMISOR,"
    " INSTRUMENTO, SERIE, FECHA_EMISION, FECHA_VENCIMIENTO, EMISION_IMPLICITA, TASA_EMISION, TASA_BASE_PAR,"
    " NRO_CUPONES, BASE_CONVERSION, MONEDA_PACTO, VALOR_PACTADO_UM, FECHA_VCTO_PACTO");

// The blanks that stand for "no sale" in the sale columns of a purchase row.
const QString kSinVenta = QStringLiteral("'          ', '               ', 0");
const QString kSinEmisionImplicita = QStringLiteral("'          '");

// The joins of a series to its ticker (C) and descriptor (G), the ticker taken from the item D.
const QString kJoinSerie = QStringLiteral(
    " JOIN YQ_FIN_NEM_RFIJA C ON C.CODIGO_NEMOTECNICO = D.NEMOTECNICO"
    " JOIN YQ_FIN_DESCRIPTOR G ON G.CODIGO_EMISOR = C.CODIGO_IDENTIDAD AND G.CODIGO_INSTRUMENTO = C.CODIGO_INSTRUMENTO"
    " AND G.SERIE = C.SERIE");
const QString kColumnasDescriptor =
    QStringLiteral("C.EMISION_IMPLICITA, G.TASA_EMISION, G.TASA_VALOR_PAR, G.NRO_CUPONES, G.BASE_CONVERSION");
const QString kColumnasPacto = QStringLiteral("D.MONEDA_PACTO, D.VALOR_PACTADO_UM, D.FECHA_VCTO_PACTO");

QString noAnulada(const QString& alias) {
    return QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION X WHERE X.EMPRESA = %1.EMPRESA"
                          " AND X.TRANSACCION = %1.TRANSACCION AND X.FOLIO = %1.FOLIO_INTERNO)")
        .arg(alias);
}

const QString kCompraNoGuardada = QStringLiteral(
    " AND NOT EXISTS (SELECT 1 FROM YQ_RES_VCTO_CUPONES V WHERE V.EMPRESA = B.EMPRESA AND V.TRANSACCION = B.TRANSACCION"
    " AND V.FOLIO_INTERNO = B.FOLIO_INTERNO AND V.ITEM_OMD = B.ITEM_OMD)");
const QString kVentaNoGuardada = QStringLiteral(
    " AND NOT EXISTS (SELECT 1 FROM YQ_RES_VCTO_CUPONES V WHERE V.EMPRESA = D.EMPRESA"
    " AND V.TRANSACCION_VTA = D.TRANSACCION AND V.FOLIO_INTERNO_VTA = D.FOLIO_INTERNO AND V.ITEM_OMD_VTA = D.ITEM_OMD)");

// The six selections of candidate items: held purchases (of series, of other kinds), sales of held
// purchases, sales of purchases already stored. The purchase's operation date comes from its header.
QStringList selecciones(const QString& compras, const QString& ventas) {
    const QString insert = QStringLiteral("INSERT INTO YQ_TEMP_CUPONES_FIRST (") + kColumnas + QStringLiteral(") SELECT DISTINCT ");
    const QString compraTenida = QStringLiteral(
        " FROM YQ_RES_MERCADO B"
        " JOIN YQ_TRA_OMD_DET_RF D ON D.EMPRESA = B.EMPRESA AND D.TRANSACCION = B.TRANSACCION"
        " AND D.FOLIO_INTERNO = B.FOLIO_INTERNO AND D.ITEM_OMD = B.ITEM_OMD"
        " JOIN YQ_TRA_OMD A ON A.EMPRESA = B.EMPRESA AND A.TRANSACCION = B.TRANSACCION AND A.FOLIO_INTERNO = B.FOLIO_INTERNO");
    const QString filtroCompra = QStringLiteral(
        " WHERE B.FECHA_CIERRE = :Fecha_Corte1 AND B.EMPRESA = :Empresa AND B.TRANSACCION IN %1"
        " AND A.FECHA_OPERACION <= :Fecha_Corte2")
                                     .arg(compras) +
                                 noAnulada(QStringLiteral("B")) + kCompraNoGuardada;
    const QString columnasCompra = QStringLiteral(
        "A.FECHA_OPERACION, B.CARTERA, B.EMPRESA, B.TRANSACCION, B.FOLIO_INTERNO, B.ITEM_OMD, ") + kSinVenta +
        QStringLiteral(", B.NEMOTECNICO, D.TIPO_INSTRUM, D.VALOR_NOMINAL, B.TASA_MERCADO_MDO, ");

    const QString s1 = insert + columnasCompra +
                       QStringLiteral("G.UNIDAD_MON, D.TIPO_NOMINALES, C.CODIGO_IDENTIDAD, C.CODIGO_INSTRUMENTO, C.SERIE,"
                                      " B.FECHA_EMISION, B.FECHA_VCTO, ") +
                       kColumnasDescriptor + QStringLiteral(", ") + kColumnasPacto + compraTenida + kJoinSerie +
                       filtroCompra + QStringLiteral(" AND D.TIPO_INSTRUM = 'S'");
    const QString s2 = insert + columnasCompra +
                       QStringLiteral("B.MONEDA_INSTRUM, D.TIPO_NOMINALES, B.EMISOR, B.INSTRUMENTO, B.SERIE, B.FECHA_EMISION,"
                                      " B.FECHA_VCTO, ") +
                       kSinEmisionImplicita + QStringLiteral(", D.TASA_EMISION, H.TIP_TAS_VALOR_PAR, 1, 100, ") +
                       kColumnasPacto + compraTenida +
                       QStringLiteral(" JOIN YQ_FIN_INSTRUM H ON H.COD_INSTRUMENTO = B.INSTRUMENTO") + filtroCompra +
                       QStringLiteral(" AND D.TIPO_INSTRUM <> 'S'");

    // Sales: the purchase keys from the sale item's related columns, the sale's own keys after them.
    const QString columnasVenta = QStringLiteral(
        "A.FECHA_OPERACION, B.CARTERA, A.EMPRESA, D.TRANSACCION_REL, D.FOLIO_INTERNO_REL, D.ITEM_OMD_REL, D.TRANSACCION,"
        " D.FOLIO_INTERNO, D.ITEM_OMD, D.NEMOTECNICO, D.TIPO_INSTRUM, D.VALOR_NOMINAL * -1, D.TASA_MERCADO, ");
    const QString columnasVentaSerie =
        columnasVenta +
        QStringLiteral("G.UNIDAD_MON, D.TIPO_NOMINALES, C.CODIGO_IDENTIDAD, C.CODIGO_INSTRUMENTO, C.SERIE, C.FECHA_EMISION,"
                       " C.FECHA_VENCIMIENTO, ") +
        kColumnasDescriptor + QStringLiteral(", ") + kColumnasPacto;
    const QString columnasVentaOtra =
        columnasVenta +
        QStringLiteral("D.MONEDA_INSTRUM, D.TIPO_NOMINALES, D.EMISOR, D.INSTRUMENTO, D.SERIE, D.FECHA_EMISION,"
                       " D.FECHA_VENCIMIENTO, ") +
        kSinEmisionImplicita + QStringLiteral(", D.TASA_EMISION, H.TIP_TAS_VALOR_PAR, 1, 100, ") + kColumnasPacto;
    const QString joinOtra = QStringLiteral(" JOIN YQ_FIN_INSTRUM H ON H.COD_INSTRUMENTO = D.INSTRUMENTO");
    const QString ventaDeTenida = QStringLiteral(
        " FROM YQ_RES_MERCADO B"
        " JOIN YQ_TRA_OMD_DET_RF D ON D.EMPRESA_REL = B.EMPRESA AND D.TRANSACCION_REL = B.TRANSACCION"
        " AND D.FOLIO_INTERNO_REL = B.FOLIO_INTERNO AND D.ITEM_OMD_REL = B.ITEM_OMD"
        " JOIN YQ_TRA_OMD A ON A.EMPRESA = D.EMPRESA AND A.TRANSACCION = D.TRANSACCION AND A.FOLIO_INTERNO = D.FOLIO_INTERNO");
    const QString filtroVentaDeTenida = QStringLiteral(
        " WHERE B.FECHA_CIERRE = :Fecha_Corte1 AND B.EMPRESA = :Empresa AND D.TRANSACCION IN %1"
        " AND D.FECHA_VENCIMIENTO > :Fecha_Corte2 AND A.FECHA_OPERACION <= :Fecha_Corte3")
                                            .arg(ventas) +
                                        noAnulada(QStringLiteral("D")) + kVentaNoGuardada;
    const QString ventaDeGuardada = QStringLiteral(
        " FROM YQ_TRA_OMD A"
        " JOIN YQ_TRA_OMD_DET_RF D ON D.EMPRESA = A.EMPRESA AND D.TRANSACCION = A.TRANSACCION"
        " AND D.FOLIO_INTERNO = A.FOLIO_INTERNO"
        " JOIN YQ_TRA_OMD_DET_RF B ON B.EMPRESA = D.EMPRESA_REL AND B.TRANSACCION = D.TRANSACCION_REL"
        " AND B.FOLIO_INTERNO = D.FOLIO_INTERNO_REL AND B.ITEM_OMD = D.ITEM_OMD_REL");
    const QString filtroVentaDeGuardada =
        QStringLiteral(" WHERE A.FECHA_OPERACION <= :Fecha_Corte1 AND A.TRANSACCION IN %1 AND A.EMPRESA = :Empresa"
                       " AND D.FECHA_VENCIMIENTO > :Fecha_Corte2"
                       " AND EXISTS (SELECT 1 FROM YQ_RES_VCTO_CUPONES W WHERE W.EMPRESA = D.EMPRESA_REL"
                       " AND W.TRANSACCION = D.TRANSACCION_REL AND W.FOLIO_INTERNO = D.FOLIO_INTERNO_REL"
                       " AND W.ITEM_OMD = D.ITEM_OMD_REL)")
            .arg(ventas) +
        noAnulada(QStringLiteral("D")) + kVentaNoGuardada;
    const QString serie = QStringLiteral(" AND D.TIPO_INSTRUM = 'S'");
    const QString otra = QStringLiteral(" AND D.TIPO_INSTRUM <> 'S' AND D.TIPO_INSTRUM <> 'R'");

    return {s1,
            s2,
            insert + columnasVentaSerie + ventaDeTenida + kJoinSerie + filtroVentaDeTenida + serie,
            insert + columnasVentaOtra + ventaDeTenida + joinOtra + filtroVentaDeTenida + otra,
            insert + columnasVentaSerie + ventaDeGuardada + kJoinSerie + filtroVentaDeGuardada + serie,
            insert + columnasVentaOtra + ventaDeGuardada + joinOtra + filtroVentaDeGuardada + otra};
}

QStringList codigosTransaccion(const QString& sql) {
    core::Query q = db().query();
    q.exec(sql);
    QStringList codigos;
    while (q.next()) {
        codigos << q.asString(0);
    }
    return codigos;
}

// The state of one run, from its set-up to its end.
struct Corrida {
    TDateTime dFecha_Proceso = 0;
    TDateTime dFecha_Hora_Servidor = 0;
    bool bFechaVig = false;
    QString sPais;
};

// One candidate item of the loop, developed into its flows.
class Calculo {
  public:
    Calculo(Tdm_Calculo_Vctos_Cupones& dm, const Corrida& run, const core::Query& row) : dm_(dm), run_(run), row_(row) {}
    void run();

  private:
    void error(const QString& descripcion, const QString& modulo = kModulo) {
        Mensajes_Procesos::Insertar_Registro_Errores(f_.sEmpresa, kProceso, run_.dFecha_Hora_Servidor,
                                                     DM_Variables_Menu().sidentidad_usuario,
                                                     projection_engine::textoTenencia(row_), modulo, descripcion);
    }
    void cuponera();
    void escribe(int nro, int total, TDateTime vencimiento, double intereses, double amortizacion, double saldo,
                 double valor) {
        TFlujoCupon flujo = f_;
        flujo.iNro_Cupon = nro;
        flujo.iTotal_Cupones = total;
        flujo.dFecha_Vencimiento = vencimiento;
        flujo.fIntereses = intereses;
        flujo.fAmortizacion = amortizacion;
        flujo.fSaldo_Insoluto = saldo;
        flujo.fValor_Vencimiento = valor;
        dm_.Inserta_Registro(flujo);
    }

    Tdm_Calculo_Vctos_Cupones& dm_;
    const Corrida& run_;
    const core::Query& row_;
    TFlujoCupon f_;  // the keys and data every row of the item carries
    TDateTime dFecha_Emision_ = 0;
    double fTasa_Emision_ = 0;
    double fBase_Conversion_ = 0;
    double fNro_Cupones_ = 0;
    QString sTipo_Nominales_;
    QString sTasa_Base_Par_;
    QString sEquivalencia_;
    TReg_descriptor RegDes_;
};

void Calculo::run() {
    const TDateTime corte = run_.dFecha_Proceso;
    auto s = [&](const char* c) { return row_.asString(QLatin1String(c)); };
    auto n = [&](const char* c) { return row_.asDouble(QLatin1String(c)); };
    auto d = [&](const char* c) { return row_.asDate(QLatin1String(c)); };
    f_.sEmpresa = s("EMPRESA");
    f_.sCartera = s("CARTERA");
    f_.sTransaccion = s("TRANSACCION");
    f_.sEmisor = s("EMISOR");
    f_.sInstrumento = s("INSTRUMENTO");
    f_.sTipo_Instrum = s("TIPO_INSTRUM");
    f_.sSerie = f_.sTipo_Instrum == QLatin1String("B") ? QStringLiteral("BR") : s("SERIE");
    f_.sNemotecnico = s("NEMOTECNICO");
    f_.dFecha_Proceso = corte;
    f_.dFecha_Operacion = d("FECHA_OPERACION");
    f_.sFolio_interno = s("FOLIO_INTERNO");
    f_.fItem_OMD = n("ITEM_OMD");
    f_.sTransaccion_Vta = s("TRANSACCION_VTA");
    f_.sFolio_interno_Vta = s("FOLIO_INTERNO_VTA");
    f_.fItem_OMD_Vta = n("ITEM_OMD_VTA");
    f_.fNominales = n("VALOR_NOMINAL");
    f_.sMoneda_Instrum = s("MONEDA_INSTRUM");
    f_.dFecha_Vencimiento = d("FECHA_VENCIMIENTO");
    dFecha_Emision_ = d("FECHA_EMISION");
    fTasa_Emision_ = n("TASA_EMISION");
    fBase_Conversion_ = n("BASE_CONVERSION");
    fNro_Cupones_ = n("NRO_CUPONES");
    sTipo_Nominales_ = s("TIPO_NOMINALES");
    sTasa_Base_Par_ = s("TASA_BASE_PAR");

    QString modulo;
    QString texto;
    bool ok = true;
    if (row_.isNull(QStringLiteral("FECHA_VENCIMIENTO"))) {
        if (core::Trim(s("EMISION_IMPLICITA")) != QLatin1String("S")) {
            error(QStringLiteral("Error en definición fecha de vencimiento"));
            return;
        }
        TRegistro_Fechas fechas;
        fechas.Fecha_Compra = f_.dFecha_Operacion;
        DM_ComunInversiones().Emision_Implicita(f_.sNemotecnico, f_.sEmisor, f_.sInstrumento, f_.sSerie, fechas,
                                                QStringLiteral("N"), dFecha_Emision_, f_.dFecha_Vencimiento, RegDes_,
                                                modulo, texto, ok);
        if (!ok) {
            error(texto);
            return;
        }
    }

    sEquivalencia_ = f_.sInstrumento;
    if (run_.sPais == QLatin1String("CL")) {
        bool encontro = false;
        DM_FuncionesMemory().Busca_Equivalencia_Mem(QStringLiteral("SVS-1835"), QStringLiteral("INSTRUM"),
                                                    f_.sInstrumento, corte, sEquivalencia_, encontro);
        if (!encontro) {
            error(QStringLiteral("No existe Equivalencia(SVS-1835) Para Instrumento :") + f_.sInstrumento);
            return;
        }
    }

    if (run_.bFechaVig) {
        Valoriza_General::Carga_RegDes_Vig(f_.sTipo_Instrum, f_.sNemotecnico, f_.sEmisor, f_.sInstrumento, f_.sSerie,
                                           corte, f_.sMoneda_Instrum, fTasa_Emision_, RegDes_, modulo, texto, ok);
    } else {
        Valoriza_General::Carga_RegDes(f_.sTipo_Instrum, f_.sNemotecnico, f_.sEmisor, f_.sInstrumento, f_.sSerie,
                                       f_.sMoneda_Instrum, fTasa_Emision_, RegDes_, modulo, texto, ok);
    }
    if (!ok) {
        error(texto);
        return;
    }
    fTasa_Emision_ = RegDes_.TASA_EMISION;
    const bool variable = (RegDes_.TASA_FLOTANTE == QLatin1String("S") && !RegDes_.bSin_Tasa_en_Flujos) ||
                          RegDes_.Variacion_Cambiaria;
    f_.sTipo_Vcto = variable ? QStringLiteral("V") : QStringLiteral("F");

    const QString& tipo = f_.sTipo_Instrum;
    const bool compra = implica(f_.sTransaccion, "COMPRA");
    const bool pacto = implica(f_.sTransaccion, "PACTO");
    if (compra && !pacto && tipo == QLatin1String("S")) {
        cuponera();
    } else if (compra && !pacto && tipo == QLatin1String("B")) {
        double nominales = f_.fNominales;
        double tasa = n("TASA_MERCADO");
        double precio = 0, invertido = 0, parUm = 0, par = 0, valorFinal = 0;
        Valoriza_General::ValorizaBonoReco(f_.sNemotecnico, corte, QStringLiteral("AMBOS"), nominales, tasa, precio,
                                           invertido, parUm, par, valorFinal, modulo, texto, ok);
        if (!ok) {
            error(texto);
            return;
        }
        f_.sTipo_Vcto = QStringLiteral("V");
        escribe(1, 1, f_.dFecha_Vencimiento, 0, 0, 0, valorFinal);
    } else if (compra && !pacto && tipo == QLatin1String("U")) {
        double valorFinal = 0;
        Tdm_Calculo_Vctos_Cupones::Valor_Final_Inst_Unicos(corte, sTipo_Nominales_, dFecha_Emision_,
                                                           f_.dFecha_Vencimiento, sTasa_Base_Par_, fTasa_Emision_,
                                                           f_.fNominales, RegDes_.COD_CALC_PAR_D, valorFinal);
        escribe(1, 1, f_.dFecha_Vencimiento, 0, 0, 0, valorFinal);
    } else if (compra && pacto) {
        f_.sMoneda_Instrum = s("MONEDA_PACTO");
        escribe(1, static_cast<int>(fNro_Cupones_), d("FECHA_VCTO_PACTO"), 0, 0, 0, n("VALOR_PACTADO_UM"));
    }
}

void Calculo::cuponera() {
    const TDateTime corte = run_.dFecha_Proceso;
    TRegistro_Fechas fechas;
    fechas.Fecha_Calculo = corte;
    fechas.Fecha_Compra = f_.dFecha_Operacion;
    fechas.Fecha_Emision = dFecha_Emision_;
    fechas.Fecha_Vencimiento = f_.dFecha_Vencimiento;
    TArray_Mem_Desarr tabla;
    QString modulo;
    QString texto;
    bool ok = true;
    const bool prepagoLeasing = sEquivalencia_ == QLatin1String("CLEAS") && RegDes_.Tipo_pago != QLatin1String("TD") &&
                                (RegDes_.OPCION_PREPAGO == QLatin1String("V") || RegDes_.OPCION_PREPAGO == QLatin1String("S"));
    if (prepagoLeasing) {
        ok = projection_engine::Carga_Tabla_Prepagos(run_.bFechaVig, f_.sEmisor, f_.sInstrumento, f_.sSerie,
                                                     f_.sNemotecnico, corte, f_.dFecha_Operacion, dFecha_Emision_,
                                                     RegDes_, fechas, tabla, texto);
    } else {
        QString metodo;
        const TRegFormulaPAR formula;
        TDateTime vencimiento = f_.dFecha_Vencimiento;
        if (run_.bFechaVig) {
            Valoriza_General::Carga_TabDesarr_Vig(f_.sTipo_Instrum, f_.sEmisor, f_.sInstrumento, f_.sSerie, corte,
                                                  f_.sNemotecnico, sTipo_Nominales_, f_.fNominales, fTasa_Emision_,
                                                  dFecha_Emision_, vencimiento, corte, sTasa_Base_Par_, false, tabla,
                                                  RegDes_, fechas, metodo, formula, modulo, texto, ok);
        } else {
            Valoriza_General::Carga_TabDesarr(f_.sTipo_Instrum, f_.sEmisor, f_.sInstrumento, f_.sSerie, f_.sNemotecnico,
                                              sTipo_Nominales_, f_.fNominales, fTasa_Emision_, dFecha_Emision_,
                                              vencimiento, corte, sTasa_Base_Par_, false, tabla, RegDes_, fechas, metodo,
                                              formula, modulo, texto, ok);
        }
    }
    if (!ok) {
        error(texto);
        return;
    }
    int vigente = 0;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(tabla, RegDes_, corte, false, vigente, modulo, texto, ok);
    if (!ok) {
        error(texto);
        return;
    }
    if (f_.sInstrumento == QLatin1String("MH")) {
        f_.sInstrumento = DM_Ayuda_Tipo_Empresas().Leer_Tipo_Empresa(f_.sEmisor, QStringLiteral("BCO"), corte)
                              ? QStringLiteral("MHB")
                              : QStringLiteral("MHA");
    }
    // The range ends at the item's count of coupons, and never past the table's last coupon.
    const int total = static_cast<int>(fNro_Cupones_);
    const int ultimo = std::min(total, tabla.lastCoupon);
    const double escala = f_.fNominales / fBase_Conversion_;
    for (int nro = vigente; nro <= ultimo; ++nro) {
        const TRegArrayMemDesarr& c = tabla[static_cast<std::size_t>(nro)];
        const double intereses = c.Interes * escala;
        const double amortizacion = c.Amortizacion * escala;
        const double reajuste = c.Reajuste_Capital_Pagado * escala;
        escribe(nro, total, c.Fecha_Vcto, intereses, amortizacion, c.Saldo_Insoluto * escala,
                intereses + amortizacion + reajuste);
    }
}

void cargaCaches(const Corrida& run) {
    TDM_FuncionesMemory& mem = DM_FuncionesMemory();
    mostrar(QStringLiteral("Creando temporales de tasa flotante ..."));
    mem.Crea_Tablas_Temporales_Tasa_Flotante();
    mostrar(QStringLiteral("Cargando tablas tasa flotante Mem ..."));
    mem.Carga_Flujos_Flotante_Mem();
    mostrar(QStringLiteral("Cargando IPC ..."));
    // An earlier run of the session may have read its values (a fixing, the CPI) before a correction.
    mem.forgetExchangeValues();
    mem.Carga_IpcBR_Mem(run.dFecha_Proceso);
    mostrar(QStringLiteral("Cargando Descriptores ..."));
    if (DM_Variables_Menu().sImplica_NOMEM != QLatin1String("S")) {
        if (run.bFechaVig) {
            mem.Carga_Descriptores_VIg_Mem(run.dFecha_Proceso);
        } else {
            mem.Carga_Descriptores_Mem(run.dFecha_Proceso);
        }
    }
}

}  // namespace

void Tdm_Calculo_Vctos_Cupones::Valor_Final_Inst_Unicos(TDateTime dFecha_Proceso, const QString& sTipo_Nominales,
                                                        TDateTime dFecha_emision, TDateTime dFecha_Vcto,
                                                        const QString& sTasa_base_par, double fTasa_emision,
                                                        double fNominales, const QString& sCOD_CALC_PAR_D,
                                                        double& fValor_Final_um) {
    Tdm_Proyeccion_Vctos::Valor_Final_Inst_Unicos(dFecha_Proceso, sTipo_Nominales, dFecha_emision, dFecha_Vcto,
                                                  sTasa_base_par, fTasa_emision, fNominales, sCOD_CALC_PAR_D,
                                                  fValor_Final_um);
}

void Tdm_Calculo_Vctos_Cupones::Prepara_Qry_Flujos() {
    Qry_Flujos.emplace(db().query());
    Qry_Flujos->prepare(QStringLiteral(
        "INSERT INTO YQ_RES_VCTO_CUPONES (EMPRESA, CARTERA, TRANSACCION, EMISOR, INSTRUMENTO, SERIE, NEMOTECNICO,"
        " FECHA_PROCESO, FECHA_OPERACION, FOLIO_INTERNO, ITEM_OMD, TRANSACCION_VTA, FOLIO_INTERNO_VTA, ITEM_OMD_VTA,"
        " TIPO_VCTO, TIPO_INSTRUM, NOMINALES, MONEDA_INSTRUM, NRO_CUPON, TOTAL_CUPONES, FECHA_VENCIMIENTO, INTERESES,"
        " AMORTIZACION, SALDO_INSOLUTO, VALOR_VENCIMIENTO) VALUES (:Empresa, :Cartera, :Transaccion, :Emisor,"
        " :Instrumento, :Serie, :Nemotecnico, :Fecha_Proceso, :Fecha_Operacion, :Folio_Interno, :Item_OMD,"
        " :Transaccion_Vta, :Folio_Interno_Vta, :Item_OMD_Vta, :Tipo_Vcto, :Tipo_Instrum, :Nominales, :Moneda_Instrum,"
        " :Nro_Cupon, :Total_Cupones, :Fecha_Vencimiento, :Intereses, :Amortizacion, :Saldo_Insoluto,"
        " :Valor_Vencimiento)"));
}

void Tdm_Calculo_Vctos_Cupones::Inserta_Registro(const TFlujoCupon& f) {
    if (!Qry_Flujos) {
        Prepara_Qry_Flujos();
    }
    core::Query& q = *Qry_Flujos;
    q.bind(QStringLiteral(":Empresa"), f.sEmpresa);
    q.bind(QStringLiteral(":Cartera"), f.sCartera);
    q.bind(QStringLiteral(":Transaccion"), f.sTransaccion);
    q.bind(QStringLiteral(":Emisor"), f.sEmisor);
    q.bind(QStringLiteral(":Instrumento"), f.sInstrumento);
    q.bind(QStringLiteral(":Serie"), f.sSerie);
    q.bind(QStringLiteral(":Nemotecnico"), f.sNemotecnico);
    q.bindDate(QStringLiteral(":Fecha_Proceso"), f.dFecha_Proceso);
    q.bindDate(QStringLiteral(":Fecha_Operacion"), f.dFecha_Operacion);
    q.bind(QStringLiteral(":Folio_Interno"), f.sFolio_interno);
    q.bind(QStringLiteral(":Item_OMD"), f.fItem_OMD);
    q.bind(QStringLiteral(":Transaccion_Vta"), f.sTransaccion_Vta);
    q.bind(QStringLiteral(":Folio_Interno_Vta"), f.sFolio_interno_Vta);
    q.bind(QStringLiteral(":Item_OMD_Vta"), f.fItem_OMD_Vta);
    q.bind(QStringLiteral(":Tipo_Vcto"), f.sTipo_Vcto);
    q.bind(QStringLiteral(":Tipo_Instrum"), f.sTipo_Instrum);
    q.bind(QStringLiteral(":Nominales"), f.fNominales);
    q.bind(QStringLiteral(":Moneda_Instrum"), f.sMoneda_Instrum);
    q.bind(QStringLiteral(":Nro_Cupon"), static_cast<double>(f.iNro_Cupon));
    q.bind(QStringLiteral(":Total_Cupones"), static_cast<double>(f.iTotal_Cupones));
    q.bindDate(QStringLiteral(":Fecha_Vencimiento"), f.dFecha_Vencimiento);
    q.bind(QStringLiteral(":Intereses"), f.fIntereses);
    q.bind(QStringLiteral(":Amortizacion"), f.fAmortizacion);
    q.bind(QStringLiteral(":Saldo_Insoluto"), f.fSaldo_Insoluto);
    q.bind(QStringLiteral(":Valor_Vencimiento"), f.fValor_Vencimiento);
    q.exec();
    ++iFilas;
}

void Tdm_Calculo_Vctos_Cupones::Proyeccion_Cupones(TDateTime dFecha_Cierre, bool /*sEjecutaTSA*/, bool /*bSolo_Tsa*/,
                                                   bool /*bEjecuta_Proceso*/, const QString& /*sProceso*/,
                                                   const QString& /*sOpcion_que_llama*/,
                                                   const TParametros& /*Reg_Parametros*/) {
    TDM_Variables_Menu& menu = DM_Variables_Menu();
    bFallido = false;
    iFilas = 0;

    auto* ventana = new TFrmMensajesProcesos;
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setWindowTitle(QStringLiteral("Cálculo Cupones y Vencimientos"));
    Mensajes_Procesos::FrmMensajesProcesos = ventana;
    ventana->show();
    Mensajes_Procesos::Inicializar_Progreso(dFecha_Cierre, dFecha_Cierre);
    abortar() = false;

    Corrida run;
    run.dFecha_Proceso = dFecha_Cierre;
    const QString empresa = core::Trim(menu.sEmpresa_Usuario);
    try {
        run.dFecha_Hora_Servidor = DM_Comun().fecha_hora_Servidor();
        menu.sPais_Usuario = DM_Paises().Pais_Para_CodGeo(menu.sCodigo_Div_Geo_Usuario);
        run.sPais = menu.sPais_Usuario;
        if (core::Trim(run.sPais).isEmpty()) {
            const QString texto = QStringLiteral("Error en definición de pais del usuario");
            Mensajes_Procesos::Insertar_Registro_Errores(QString(), kProceso, run.dFecha_Hora_Servidor,
                                                         menu.sidentidad_usuario, texto, kModulo, texto);
            abortar() = true;
        }
        run.bFechaVig = DM_FuncionesMemory().transaccion_implica_Mem(menu.sEmpresa_Usuario, QStringLiteral("FECHAVIG"));
        Prepara_Qry_Flujos();
        DM_Global_Var().sValorizacion_Proceso = QStringLiteral("SI");
        cargaCaches(run);

        // One transaction holds the deletion, the selection and every row written: a run that fails
        // leaves the table as it was.
        core::TransactionGuard transaccion(db());
        mostrar(QStringLiteral("Borrando Tabla YQ_RES_VCTO_CUPONES ....."));
        {
            core::Query q = db().query();
            q.prepare(QStringLiteral("DELETE FROM YQ_RES_VCTO_CUPONES WHERE Tipo_Vcto = :Tipo_Vcto"
                                     " AND Fecha_proceso <> :Fecha_proceso AND Empresa = :Empresa"));
            q.bind(QStringLiteral(":Tipo_Vcto"), QStringLiteral("V"));
            q.bindDate(QStringLiteral(":Fecha_proceso"), dFecha_Cierre);
            q.bind(QStringLiteral(":Empresa"), empresa);
            q.exec();
        }
        const core::InList compras = core::makeInList(
            QStringLiteral("cpa"),
            codigosTransaccion(QStringLiteral("SELECT CODIGO_TRANSACCION FROM YQ_SYS_TRAN_IMPLIC WHERE IMPLICANCIA = 'COMPRA'")));
        const core::InList ventas = core::makeInList(
            QStringLiteral("vta"),
            codigosTransaccion(QStringLiteral(
                "SELECT CODIGO_TRANSACCION FROM YQ_SYS_TRAN_IMPLIC A WHERE IMPLICANCIA = 'VENTA' AND CODIGO_TRANSACCION"
                " NOT IN (SELECT B.CODIGO_TRANSACCION FROM YQ_SYS_TRAN_IMPLIC B"
                " WHERE B.CODIGO_TRANSACCION = A.CODIGO_TRANSACCION AND B.IMPLICANCIA = 'PACTO')")));

        // Work tables: emptied row by row, so that the emptying belongs to the run's transaction.
        mostrar(QStringLiteral("Prepara tabla temp 1 ..."));
        db().query().exec(QStringLiteral("DELETE FROM YQ_TEMP_CUPONES_FIRST"));
        mostrar(QStringLiteral("Prepara tabla temp 2 ..."));
        db().query().exec(QStringLiteral("DELETE FROM YQ_TEMP_CUPONES_UNIC"));

        const QStringList sentencias = selecciones(compras.sql, ventas.sql);
        for (int i = 0; i < sentencias.size(); ++i) {
            mostrar(QStringLiteral("Seleccionando Registros %1 de 6 ...").arg(i + 1));
            core::Query q = db().query();
            q.prepare(sentencias.at(i));
            q.bindAll(i == 0 || i == 1 ? compras.params : ventas.params);
            for (const char* fecha : {":Fecha_Corte1", ":Fecha_Corte2", ":Fecha_Corte3"}) {
                if (sentencias.at(i).contains(QLatin1String(fecha))) {
                    q.bindDate(QLatin1String(fecha), dFecha_Cierre);
                }
            }
            q.bind(QStringLiteral(":Empresa"), empresa);
            q.exec();
        }
        mostrar(QStringLiteral("Seleccionando Registros Consolida 1 de 3 ..."));
        db().query().exec(QStringLiteral("INSERT INTO YQ_TEMP_CUPONES_UNIC (") + kColumnas +
                          QStringLiteral(") SELECT DISTINCT ") + kColumnas + QStringLiteral(" FROM YQ_TEMP_CUPONES_FIRST"));
        mostrar(QStringLiteral("Seleccionando Registros Consolida 2 de 3 ..."));
        const int filas = db().scalar(QStringLiteral("SELECT COUNT(*) AS Num_Registros FROM YQ_TEMP_CUPONES_UNIC")).toInt();
        mostrar(QStringLiteral("Seleccionando Registros Consolida 3 de 3 ..."));
        Mensajes_Procesos::Inicializar_Progreso_Reg(filas);

        mostrar(QStringLiteral("Iniciando ciclo ..."));
        core::Query ciclo = db().query();
        ciclo.exec(QStringLiteral("SELECT ") + kColumnas +
                   QStringLiteral(" FROM YQ_TEMP_CUPONES_UNIC ORDER BY EMPRESA, TRANSACCION, FOLIO_INTERNO, ITEM_OMD,"
                                  " TRANSACCION_VTA, FOLIO_INTERNO_VTA, ITEM_OMD_VTA"));
        int contador = 0;
        while (!abortar() && ciclo.next()) {
            Mensajes_Procesos::Mostrar_Progreso_Reg();
            if (++contador == 10) {
                contador = 0;
                mostrar(QStringLiteral("Emi: ") + ciclo.asString(QStringLiteral("EMISOR")) + QStringLiteral(" - Inst: ") +
                        ciclo.asString(QStringLiteral("INSTRUMENTO")) + QStringLiteral(" - Serie: ") +
                        ciclo.asString(QStringLiteral("SERIE")) + QStringLiteral(" - Nemo: ") +
                        ciclo.asString(QStringLiteral("NEMOTECNICO")));
            }
            Calculo(*this, run, ciclo).run();
        }
        ciclo.finish();
        transaccion.commit();
    } catch (const core::DbError& e) {
        DM_Comun().ShowError_SQL(e, QStringList{e.sql()}, QString());
        // The failure belongs to no holding: the holding's column stays empty.
        Mensajes_Procesos::Insertar_Registro_Errores(empresa, kProceso, run.dFecha_Hora_Servidor, menu.sidentidad_usuario,
                                                     QString(), kModulo, e.driverText());
        bFallido = true;
        iFilas = 0;
    }
    DM_Global_Var().sValorizacion_Proceso = QStringLiteral("NO");
    Qry_Flujos.reset();

    if (bFallido) {
        mostrar(QStringLiteral("Proceso Fallido"));
        Mensajes_Procesos::Termino_proceso(Mensajes_Procesos::RunEnd::Failed);
        return;
    }
    mostrar(QStringLiteral("Proceso Finalizado"));
    Mensajes_Procesos::Termino_proceso();
    DM_Comun().MensajeBox(QStringLiteral("Cálculo de Vencimientos"),
                          abortar() ? QStringLiteral("Proyección de Vencimientos Abortado")
                                    : QStringLiteral("Proyección de Vencimientos Finalizado"));
}
