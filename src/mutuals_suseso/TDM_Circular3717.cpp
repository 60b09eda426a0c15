#include "mutuals_suseso/TDM_Circular3717.h"

#include <QDate>
#include <cmath>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/Progress.h"
#include "core/db/DbError.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "investments/DM_Leer_Valor_Cambio.h"
#include "mutuals_suseso/Circular3717Rows.h"
#include "mutuals_suseso/ConsolidatedLists.h"
#include "records/CouponTableRecord.h"
#include "records/SeriesDescriptor.h"
#include "records/ValuationRecords.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace mutuals_suseso {

namespace {

struct Posicion {
    QString empresa, cartera, transaccion, folio, emisor, instrumento, serie, nemotecnico, moneda;
    QString tipoInstrum, tipoNominales;
    double item = 0, nominalAct = 0, nominalOpe = 0, nominalIni = 0;
    double pteAct = 0, pteOpe = 0, pteIni = 0, tasa = 0, plazo = 0, tasaEmision = 0;
    TDateTime fechaOperacion = 0, fechaEmision = 0, fechaVcto = 0;
};

std::vector<Posicion> seleccion(const QString& sNota, const ConsolidatedLists& listas,
                                TDateTime dFecha_Cierre, TDateTime dFecha_Aux) {
    // Note 7 speaks of the purchase-rate value, note 8 of the market value.
    const bool compra = sNota == QLatin1String("7");
    const QString pte = compra ? QStringLiteral("VALOR_PTE_UM_CPA") : QStringLiteral("VALOR_PTE_UM_MDO");
    const QString tasa = compra ? QStringLiteral("TASA_COMPRA") : QStringLiteral("TASA_MERCADO_MDO");
    const QString mismaPosicion = QStringLiteral(
        " ON %1.FOLIO_INTERNO = a.FOLIO_INTERNO AND %1.ITEM_OMD = a.ITEM_OMD"
        " AND %1.TRANSACCION = a.TRANSACCION AND %1.EMPRESA = a.EMPRESA");
    core::Params params{{QStringLiteral(":Fecha"), core::ToIsoText(dFecha_Cierre)},
                        {QStringLiteral(":Fecha_Inicial"), core::ToIsoText(dFecha_Aux)}};
    const QString sql =
        QStringLiteral(
            "SELECT a.EMPRESA, a.CARTERA, a.TRANSACCION, a.FOLIO_INTERNO, a.ITEM_OMD, a.EMISOR, "
            "a.INSTRUMENTO,"
            " a.SERIE, a.NEMOTECNICO, a.MONEDA_INSTRUM AS MONEDA, a.VALOR_NOMINAL AS VALOR_NOMINAL_ACT,"
            " x.VALOR_NOMINAL AS VALOR_NOMINAL_OPE, y.VALOR_NOMINAL AS VALOR_NOMINAL_INI,"
            " a.%1 AS VALOR_PTE_ACT, x.%1 AS VALOR_PTE_OPE, y.%1 AS VALOR_PTE_INI, a.%2 AS TASA,"
            " a.PLAZO_AL_VCTO, a.FECHA_OPERACION, b.TIPO_INSTRUM, b.TIPO_NOMINALES, a.TASA_EMISION,"
            " a.FECHA_EMISION, a.FECHA_VCTO"
            " FROM YQ_RES_MERCADO a JOIN YQ_TRA_OMD_DET_RF b")
            .arg(pte, tasa) +
        mismaPosicion.arg(QStringLiteral("b")) + QStringLiteral(" LEFT JOIN YQ_RES_MERCADO x") +
        mismaPosicion.arg(QStringLiteral("x")) + QStringLiteral(" AND x.FECHA_CIERRE = a.FECHA_OPERACION") +
        QStringLiteral(" LEFT JOIN YQ_RES_MERCADO y") + mismaPosicion.arg(QStringLiteral("y")) +
        QStringLiteral(" AND y.FECHA_CIERRE = :Fecha_Inicial WHERE a.FECHA_CIERRE = :Fecha") +
        listas.condition(QStringLiteral("a"), params) +
        QStringLiteral(" ORDER BY a.MONEDA_INSTRUM, a.EMPRESA, a.CARTERA, a.FOLIO_INTERNO, a.ITEM_OMD");
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindAll(params);
    q.exec();
    std::vector<Posicion> filas;
    const auto s = [&q](const char* c) { return q.asString(QString::fromLatin1(c)).trimmed(); };
    const auto d = [&q](const char* c) { return q.asDouble(QString::fromLatin1(c)); };
    const auto f = [&q](const char* c) { return q.asDate(QString::fromLatin1(c)); };
    while (q.next()) {
        Posicion p;
        p.empresa = s("EMPRESA");
        p.cartera = s("CARTERA");
        p.transaccion = s("TRANSACCION");
        p.folio = s("FOLIO_INTERNO");
        p.item = d("ITEM_OMD");
        p.emisor = s("EMISOR");
        p.instrumento = s("INSTRUMENTO");
        p.serie = s("SERIE");
        p.nemotecnico = s("NEMOTECNICO");
        p.moneda = s("MONEDA");
        p.nominalAct = d("VALOR_NOMINAL_ACT");
        p.nominalOpe = d("VALOR_NOMINAL_OPE");
        p.nominalIni = d("VALOR_NOMINAL_INI");
        p.pteAct = d("VALOR_PTE_ACT");
        p.pteOpe = d("VALOR_PTE_OPE");
        p.pteIni = d("VALOR_PTE_INI");
        p.tasa = d("TASA");
        p.plazo = d("PLAZO_AL_VCTO");
        p.fechaOperacion = f("FECHA_OPERACION");
        p.tipoInstrum = s("TIPO_INSTRUM");
        p.tipoNominales = s("TIPO_NOMINALES");
        p.tasaEmision = d("TASA_EMISION");
        p.fechaEmision = f("FECHA_EMISION");
        p.fechaVcto = f("FECHA_VCTO");
        filas.push_back(p);
    }
    return filas;
}

QString fechaCorta(TDateTime fecha) {
    return core::ToQDate(fecha).toString(QStringLiteral("dd/MM/yyyy"));
}

// One unit of the currency in national currency at the date; a zero value counts as missing.
bool paridad(const QString& moneda, const QString& nacional, TDateTime fecha, double& valor) {
    bool encontro = false;
    valor = 0;
    DM_Leer_Valor_Cambio().leer_valor_cambio2(moneda, nacional, QStringLiteral("BC"), fecha, valor, encontro);
    return encontro && valor != 0;
}

}  // namespace

bool esCorriente(const QString& sNota, double plazoAnios) {
    return sNota == QLatin1String("8") || plazoAnios < 1;
}

TDateTime inicioPeriodo(TDateTime dFecha_Cierre) {
    return core::FromQDate(QDate(core::ToQDate(dFecha_Cierre).year() - 1, 12, 31));
}

TDM_Circular3717::TDM_Circular3717() {
    T_Errores.addField(QStringLiteral("Empresa"), core::FieldType::String, 10);
    T_Errores.addField(QStringLiteral("PROCESO"), core::FieldType::String, 30);
    T_Errores.addField(QStringLiteral("FECHA_PROCESO"), core::FieldType::Date);
    T_Errores.addField(QStringLiteral("USUARIO"), core::FieldType::String, 10);
    T_Errores.addField(QStringLiteral("REGISTRO"), core::FieldType::String, 60);
    T_Errores.addField(QStringLiteral("MODULO_ERROR"), core::FieldType::String, 60);
    T_Errores.addField(QStringLiteral("DESCRIPCION"), core::FieldType::String, 120);
}

void TDM_Circular3717::Insertar_Registro_Errores(const QString& sEmpresa, const QString& sProceso,
                                                 TDateTime dFecha_Hora, const QString& sUsuario,
                                                 const QString& sRegistro, const QString& sModulo_Error,
                                                 const QString& sDescripcion) {
    QString descripcion = sDescripcion;
    descripcion.replace(QLatin1Char('\n'), QLatin1Char(' '));
    T_Errores.append();
    T_Errores.setValue(QStringLiteral("Empresa"), sEmpresa.left(10));
    T_Errores.setValue(QStringLiteral("PROCESO"), sProceso.left(30));
    T_Errores.field(QStringLiteral("FECHA_PROCESO")).setAsDate(dFecha_Hora);
    T_Errores.setValue(QStringLiteral("USUARIO"), sUsuario.left(10));
    T_Errores.setValue(QStringLiteral("REGISTRO"), sRegistro.left(60));
    T_Errores.setValue(QStringLiteral("MODULO_ERROR"), sModulo_Error.left(60));
    T_Errores.setValue(QStringLiteral("DESCRIPCION"), descripcion.left(120));
    T_Errores.post();
}

TDM_Circular3717::Fin TDM_Circular3717::Genera_Notas(const QString& sNota, bool bCartera,
                                                     const QString& sCaretera, TDateTime dFecha_Cierre,
                                                     core::Progress& progress) {
    // An earlier run of the session may have kept these dates' values from before a correction.
    DM_FuncionesMemory().forgetExchangeValues();
    const QString sMoneda_Nacional = DM_Comun().moneda_nacional().trimmed();
    const ConsolidatedLists listas = consolidatedLists(bCartera, sCaretera);
    const TDateTime dFecha_Aux = inicioPeriodo(dFecha_Cierre);
    const QString proceso = QStringLiteral("Genera Nota ") + sNota;
    const QString usuario = DM_Variables_Menu().sLogin_sistema;
    T_Errores.clear();

    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::TransactionGuard guard(db);
    {
        core::Params params{{QStringLiteral(":Nota"), sNota},
                            {QStringLiteral(":Fecha"), core::ToIsoText(dFecha_Cierre)}};
        const QString donde = listas.condition(QStringLiteral("YQ_SUP_3717"), params);
        core::Query borra(db);
        borra.prepare(QStringLiteral("DELETE FROM YQ_SUP_3717 WHERE NOTA = :Nota AND FECHA_CIERRE = :Fecha") +
                      donde);
        borra.bindAll(params);
        borra.exec();
    }
    core::WorkTableWriter writer(db, Sup3717Row::table());
    const std::vector<Posicion> filas = seleccion(sNota, listas, dFecha_Cierre, dFecha_Aux);
    progress.start(QStringLiteral("Procesando Nota ") + sNota, static_cast<int>(filas.size()));

    QString sMoneda_Aux, sTipo_Moneda;
    double fValor_Paridad_Aux = 0, fValor_Paridad_Ini = 0, fValor_Paridad_Act = 0;
    int leidos = 0;
    for (const Posicion& p : filas) {
        TDateTime dFecha_Inicial = dFecha_Aux;
        fValor_Paridad_Ini = fValor_Paridad_Aux;
        const QString registro = QStringLiteral(" Folio : ") + p.folio + QStringLiteral(" - ") +
                                 QStringLiteral(" Item : ") + QString::number(p.item) +
                                 QStringLiteral(" - ") + p.emisor + QStringLiteral(" - ") + p.instrumento +
                                 QStringLiteral(" - ") + p.serie + QStringLiteral(" - ") + p.nemotecnico;
        const auto error = [&](const QString& modulo, const QString& texto) {
            Insertar_Registro_Errores(p.empresa, proceso, dFecha_Cierre, usuario, registro, modulo, texto);
        };
        progress.setRecord(++leidos);
        if (progress.cancelled())
            return Fin::Abortado;  // the guard puts the earlier rows back

        // The period starts at the year's start, or at the purchase when it was bought in the year.
        const bool compradaEnElAnio = p.fechaOperacion > dFecha_Aux;
        if (compradaEnElAnio ? p.nominalOpe == 0 : p.nominalIni == 0) {
            error(QString(), QStringLiteral("Operacion no se encuentra valorizada al ") +
                                 fechaCorta(compradaEnElAnio ? p.fechaOperacion : dFecha_Aux));
            continue;
        }
        double fValor_Inicial = 0;
        if (!compradaEnElAnio) {
            fValor_Inicial = p.nominalAct * p.pteIni / p.nominalIni;
        } else {
            dFecha_Inicial = p.fechaOperacion;
            fValor_Inicial = p.nominalAct * p.pteOpe / p.nominalOpe;
        }

        const auto sinCambio = [&](TDateTime fecha) {
            error(QStringLiteral("Lee Tipo Cambio"), QStringLiteral("No se encontro tipo de cambio de ") +
                                                         p.moneda + QStringLiteral(" a CLP para el dia ") +
                                                         fechaCorta(fecha));
        };
        if (p.moneda != sMoneda_Aux) {
            QString descripcion, unidad;
            sTipo_Moneda.clear();
            DM_FuncionesMemory().Datos_Moneda_Mem(p.moneda, sTipo_Moneda, descripcion, unidad);
            sTipo_Moneda = sTipo_Moneda.trimmed();
            if (sTipo_Moneda == QLatin1String("M") && p.moneda == sMoneda_Nacional) {
                fValor_Paridad_Ini = 1;
                fValor_Paridad_Act = 1;
            } else {
                if (!paridad(p.moneda, sMoneda_Nacional, dFecha_Aux, fValor_Paridad_Ini)) {
                    sinCambio(dFecha_Aux);
                    continue;
                }
                if (!paridad(p.moneda, sMoneda_Nacional, dFecha_Cierre, fValor_Paridad_Act)) {
                    sinCambio(dFecha_Cierre);
                    continue;
                }
            }
            sMoneda_Aux = p.moneda;
            fValor_Paridad_Aux = fValor_Paridad_Ini;
        }

        // Indexed units adjust, foreign currencies vary, both from the value at the period's start.
        const bool indexada = sTipo_Moneda == QLatin1String("I");
        const bool extranjera = sTipo_Moneda == QLatin1String("M") && p.moneda != sMoneda_Nacional;
        if ((indexada || extranjera) && dFecha_Inicial > dFecha_Aux &&
            !paridad(p.moneda, sMoneda_Nacional, dFecha_Inicial, fValor_Paridad_Ini)) {
            sinCambio(dFecha_Inicial);
            continue;
        }
        const double diferencia = p.pteAct * fValor_Paridad_Act - p.pteAct * fValor_Paridad_Ini;
        const double fReajuste = indexada ? diferencia : 0;
        const double fVariacion_TC = extranjera ? diferencia : 0;

        TReg_descriptor RegDes;
        QString modulo, texto;
        bool ok = true;
        Valoriza_General::Carga_RegDes(p.tipoInstrum, p.nemotecnico, p.emisor, p.instrumento, p.serie,
                                       p.moneda, p.tasaEmision, RegDes, modulo, texto, ok);
        if (!ok) {
            error(QStringLiteral("Carga Descriptor"),
                  QStringLiteral("No se pudo cargar descriptor del nemotécnico ") + p.nemotecnico);
            continue;
        }
        TArray_Mem_Desarr tabla;
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = dFecha_Cierre;
        fechas.Fecha_Compra = dFecha_Cierre;
        QString metodo;
        TDateTime vencimiento = p.fechaVcto;
        ok = true;
        Valoriza_General::Carga_TabDesarr(p.tipoInstrum, p.emisor, p.instrumento, p.serie, p.nemotecnico,
                                          p.tipoNominales, p.nominalAct, p.tasaEmision, p.fechaEmision,
                                          vencimiento, dFecha_Cierre, RegDes.TASA_VALOR_PAR, false, tabla,
                                          RegDes, fechas, metodo, TRegFormulaPAR(), modulo, texto, ok);
        if (!ok) {
            error(QStringLiteral("Carga Tabla Desarrollo"),
                  QStringLiteral("No se pudo cargar tabla de desarrollo del nemotécnico ") + p.nemotecnico);
            continue;
        }
        int iCupon_Vigente = 0;
        ok = true;
        DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(tabla, RegDes, dFecha_Inicial, true, iCupon_Vigente, modulo,
                                                  texto, ok);
        if (!ok) {
            error(QStringLiteral("Carga Cupon Vigente"), texto);
            continue;
        }
        // Coupons paid in the period, both ends included.
        double fValor_Cupon = 0;
        const int ultimo = std::min(static_cast<int>(std::lround(RegDes.NRO_CUPONES)),
                                    std::min(tabla.lastCoupon, static_cast<int>(tabla.size()) - 1));
        for (int i = iCupon_Vigente; i >= 1 && i <= ultimo; ++i) {
            const TRegArrayMemDesarr& c = tabla[static_cast<std::size_t>(i)];
            if (c.Fecha_Vcto < dFecha_Inicial || c.Fecha_Vcto > dFecha_Cierre)
                break;
            if (RegDes.BASE_ORIGINAL != 0)
                fValor_Cupon += p.nominalAct * (c.Amortizacion + c.Interes) / RegDes.BASE_ORIGINAL;
        }
        const double fCapital_Residual = (fValor_Inicial - fValor_Cupon) * fValor_Paridad_Ini;
        const double fInteres_Devengado = p.pteAct * fValor_Paridad_Ini - fCapital_Residual;

        Sup3717Row r;
        r.NOTA = sNota;
        r.EMPRESA = p.empresa;
        r.CARTERA = p.cartera;
        r.TRANSACCION = p.transaccion;
        r.FOLIO_INTERNO = p.folio;
        r.ITEM_OMD = p.item;
        r.FECHA_CIERRE = dFecha_Cierre;
        r.EMISOR = p.emisor;
        r.INSTRUMENTO = p.instrumento;
        r.SERIE = p.serie;
        r.NEMOTECNICO = p.nemotecnico;
        r.MONEDA = p.moneda;
        r.TASA = p.tasa;
        const double dias = p.plazo * 365.25;
        const double valorActual = p.pteAct * fValor_Paridad_Act;
        if (esCorriente(sNota, p.plazo)) {
            r.PLAZO_AL_VCTO = dias;
            r.CAPITAL_RESIDUAL_CORR = fCapital_Residual;
            r.REAJUSTE_CORR = fReajuste;
            r.VARIACION_TC_CORR = fVariacion_TC;
            r.INTERES_DEVENGADO_CORR = fInteres_Devengado;
            r.VALOR_PTE_ACT_CORR = valorActual;
        } else {
            r.PLAZO_AL_VCTO_NOCORR = dias;
            r.CAPITAL_RESIDUAL_NOCORR = fCapital_Residual;
            r.REAJUSTE_NOCORR = fReajuste;
            r.VARIACION_TC_NOCORR = fVariacion_TC;
            r.INTERES_DEVENGADO_NOCORR = fInteres_Devengado;
            r.VALOR_PTE_ACT_NOCORR = valorActual;
        }
        r.VALOR_PTE_TOTAL = fCapital_Residual + fReajuste + fVariacion_TC + fInteres_Devengado;
        writer.insert(r);
    }
    guard.commit();
    progress.finish();
    return Fin::Terminado;
}

}  // namespace mutuals_suseso
