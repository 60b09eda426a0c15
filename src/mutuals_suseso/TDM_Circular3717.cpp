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
#include "mutual_runs/ConsolidatedLists.h"
#include "mutuals_suseso/Circular3717Rows.h"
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

std::vector<Posicion> seleccion(const QString& sNota, const mutual_runs::ConsolidatedLists& listas,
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

namespace {

// One run of a note: its dates and national currency, where its problems go, and the exchange
// values of the last currency read, which the positions after it in the same currency keep.
class NoteRun {
  public:
    NoteRun(TDM_Circular3717& dm, const QString& sNota, TDateTime dFecha_Cierre)
        : dm_(dm),
          sNota_(sNota),
          dFecha_Cierre_(dFecha_Cierre),
          dFecha_Aux_(inicioPeriodo(dFecha_Cierre)),
          sMoneda_Nacional_(DM_Comun().moneda_nacional().trimmed()),
          proceso_(QStringLiteral("Genera Nota ") + sNota),
          usuario_(DM_Variables_Menu().sLogin_sistema) {}

    TDateTime inicio() const { return dFecha_Aux_; }
    // The position's row; false when it is left out (its problem listed).
    bool row(const Posicion& p, Sup3717Row& r);

  private:
    // One position's values its phases share.
    struct Position {
        const Posicion& p;
        QString registro{};
        TDateTime dFecha_Inicial = 0;
        double fValor_Paridad_Ini = 0, fValor_Inicial = 0;
        double fReajuste = 0, fVariacion_TC = 0;
        TReg_descriptor RegDes{};
        TArray_Mem_Desarr tabla{};
        double fValor_Cupon = 0;
    };
    // The phases of a position, in order (kPhases); each false when it is left out.
    bool valorInicial(Position& x);
    bool paridades(Position& x);
    bool reajusteYVariacion(Position& x);
    bool descriptorYTabla(Position& x);
    bool cuponesDelPeriodo(Position& x);
    using Phase = bool (NoteRun::*)(Position&);
    static const Phase kPhases[];

    void fill(const Position& x, Sup3717Row& r) const;
    void error(const Position& x, const QString& modulo, const QString& texto) {
        dm_.Insertar_Registro_Errores(x.p.empresa, proceso_, dFecha_Cierre_, usuario_, x.registro, modulo,
                                      texto);
    }
    void sinCambio(const Position& x, TDateTime fecha) {
        error(x, QStringLiteral("Lee Tipo Cambio"),
              QStringLiteral("No se encontro tipo de cambio de ") + x.p.moneda +
                  QStringLiteral(" a CLP para el dia ") + fechaCorta(fecha));
    }

    TDM_Circular3717& dm_;
    QString sNota_;
    TDateTime dFecha_Cierre_, dFecha_Aux_;
    QString sMoneda_Nacional_, proceso_, usuario_;
    QString sMoneda_Aux_, sTipo_Moneda_;
    double fValor_Paridad_Aux_ = 0, fValor_Paridad_Act_ = 0;
};

const NoteRun::Phase NoteRun::kPhases[] = {
    &NoteRun::valorInicial,     &NoteRun::paridades,         &NoteRun::reajusteYVariacion,
    &NoteRun::descriptorYTabla, &NoteRun::cuponesDelPeriodo,
};

bool NoteRun::row(const Posicion& p, Sup3717Row& r) {
    Position x{p};
    x.dFecha_Inicial = dFecha_Aux_;
    x.fValor_Paridad_Ini = fValor_Paridad_Aux_;
    x.registro = QStringLiteral(" Folio : ") + p.folio + QStringLiteral(" - ") + QStringLiteral(" Item : ") +
                 QString::number(p.item) + QStringLiteral(" - ") + p.emisor + QStringLiteral(" - ") +
                 p.instrumento + QStringLiteral(" - ") + p.serie + QStringLiteral(" - ") + p.nemotecnico;
    for (const Phase phase : kPhases)
        if (!(this->*phase)(x))
            return false;
    fill(x, r);
    return true;
}

// The period starts at the year's start, or at the purchase when it was bought in the year.
bool NoteRun::valorInicial(Position& x) {
    const Posicion& p = x.p;
    const bool compradaEnElAnio = p.fechaOperacion > dFecha_Aux_;
    if (compradaEnElAnio ? p.nominalOpe == 0 : p.nominalIni == 0) {
        error(x, QString(),
              QStringLiteral("Operacion no se encuentra valorizada al ") +
                  fechaCorta(compradaEnElAnio ? p.fechaOperacion : dFecha_Aux_));
        return false;
    }
    if (!compradaEnElAnio) {
        x.fValor_Inicial = p.nominalAct * p.pteIni / p.nominalIni;
    } else {
        x.dFecha_Inicial = p.fechaOperacion;
        x.fValor_Inicial = p.nominalAct * p.pteOpe / p.nominalOpe;
    }
    return true;
}

// The exchange values at the period's start and at the closing, read again when the currency
// changes from the position before.
bool NoteRun::paridades(Position& x) {
    const Posicion& p = x.p;
    if (p.moneda == sMoneda_Aux_)
        return true;
    QString descripcion, unidad;
    sTipo_Moneda_.clear();
    DM_FuncionesMemory().Datos_Moneda_Mem(p.moneda, sTipo_Moneda_, descripcion, unidad);
    sTipo_Moneda_ = sTipo_Moneda_.trimmed();
    if (sTipo_Moneda_ == QLatin1String("M") && p.moneda == sMoneda_Nacional_) {
        x.fValor_Paridad_Ini = 1;
        fValor_Paridad_Act_ = 1;
    } else {
        if (!paridad(p.moneda, sMoneda_Nacional_, dFecha_Aux_, x.fValor_Paridad_Ini)) {
            sinCambio(x, dFecha_Aux_);
            return false;
        }
        if (!paridad(p.moneda, sMoneda_Nacional_, dFecha_Cierre_, fValor_Paridad_Act_)) {
            sinCambio(x, dFecha_Cierre_);
            return false;
        }
    }
    sMoneda_Aux_ = p.moneda;
    fValor_Paridad_Aux_ = x.fValor_Paridad_Ini;
    return true;
}

// Indexed units adjust, foreign currencies vary, both from the value at the period's start.
bool NoteRun::reajusteYVariacion(Position& x) {
    const Posicion& p = x.p;
    const bool indexada = sTipo_Moneda_ == QLatin1String("I");
    const bool extranjera = sTipo_Moneda_ == QLatin1String("M") && p.moneda != sMoneda_Nacional_;
    if ((indexada || extranjera) && x.dFecha_Inicial > dFecha_Aux_ &&
        !paridad(p.moneda, sMoneda_Nacional_, x.dFecha_Inicial, x.fValor_Paridad_Ini)) {
        sinCambio(x, x.dFecha_Inicial);
        return false;
    }
    const double diferencia = p.pteAct * fValor_Paridad_Act_ - p.pteAct * x.fValor_Paridad_Ini;
    x.fReajuste = indexada ? diferencia : 0;
    x.fVariacion_TC = extranjera ? diferencia : 0;
    return true;
}

bool NoteRun::descriptorYTabla(Position& x) {
    const Posicion& p = x.p;
    QString modulo, texto;
    bool ok = true;
    Valoriza_General::Carga_RegDes(p.tipoInstrum, p.nemotecnico, p.emisor, p.instrumento, p.serie, p.moneda,
                                   p.tasaEmision, x.RegDes, modulo, texto, ok);
    if (!ok) {
        error(x, QStringLiteral("Carga Descriptor"),
              QStringLiteral("No se pudo cargar descriptor del nemotécnico ") + p.nemotecnico);
        return false;
    }
    TRegistro_Fechas fechas;
    fechas.Fecha_Calculo = dFecha_Cierre_;
    fechas.Fecha_Compra = dFecha_Cierre_;
    QString metodo;
    TDateTime vencimiento = p.fechaVcto;
    ok = true;
    Valoriza_General::Carga_TabDesarr(p.tipoInstrum, p.emisor, p.instrumento, p.serie, p.nemotecnico,
                                      p.tipoNominales, p.nominalAct, p.tasaEmision, p.fechaEmision,
                                      vencimiento, dFecha_Cierre_, x.RegDes.TASA_VALOR_PAR, false, x.tabla,
                                      x.RegDes, fechas, metodo, TRegFormulaPAR(), modulo, texto, ok);
    if (!ok) {
        error(x, QStringLiteral("Carga Tabla Desarrollo"),
              QStringLiteral("No se pudo cargar tabla de desarrollo del nemotécnico ") + p.nemotecnico);
        return false;
    }
    return true;
}

// Coupons paid in the period, both ends included.
bool NoteRun::cuponesDelPeriodo(Position& x) {
    int iCupon_Vigente = 0;
    QString modulo, texto;
    bool ok = true;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(x.tabla, x.RegDes, x.dFecha_Inicial, true, iCupon_Vigente,
                                              modulo, texto, ok);
    if (!ok) {
        error(x, QStringLiteral("Carga Cupon Vigente"), texto);
        return false;
    }
    const int ultimo = std::min(static_cast<int>(std::lround(x.RegDes.NRO_CUPONES)),
                                std::min(x.tabla.lastCoupon, static_cast<int>(x.tabla.size()) - 1));
    for (int i = iCupon_Vigente; i >= 1 && i <= ultimo; ++i) {
        const TRegArrayMemDesarr& c = x.tabla[static_cast<std::size_t>(i)];
        if (c.Fecha_Vcto < x.dFecha_Inicial || c.Fecha_Vcto > dFecha_Cierre_)
            break;
        if (x.RegDes.BASE_ORIGINAL != 0)
            x.fValor_Cupon += x.p.nominalAct * (c.Amortizacion + c.Interes) / x.RegDes.BASE_ORIGINAL;
    }
    return true;
}

void NoteRun::fill(const Position& x, Sup3717Row& r) const {
    const Posicion& p = x.p;
    const double fCapital_Residual = (x.fValor_Inicial - x.fValor_Cupon) * x.fValor_Paridad_Ini;
    const double fInteres_Devengado = p.pteAct * x.fValor_Paridad_Ini - fCapital_Residual;
    r.NOTA = sNota_;
    r.EMPRESA = p.empresa;
    r.CARTERA = p.cartera;
    r.TRANSACCION = p.transaccion;
    r.FOLIO_INTERNO = p.folio;
    r.ITEM_OMD = p.item;
    r.FECHA_CIERRE = dFecha_Cierre_;
    r.EMISOR = p.emisor;
    r.INSTRUMENTO = p.instrumento;
    r.SERIE = p.serie;
    r.NEMOTECNICO = p.nemotecnico;
    r.MONEDA = p.moneda;
    r.TASA = p.tasa;
    const double dias = p.plazo * 365.25;
    const double valorActual = p.pteAct * fValor_Paridad_Act_;
    if (esCorriente(sNota_, p.plazo)) {
        r.PLAZO_AL_VCTO = dias;
        r.CAPITAL_RESIDUAL_CORR = fCapital_Residual;
        r.REAJUSTE_CORR = x.fReajuste;
        r.VARIACION_TC_CORR = x.fVariacion_TC;
        r.INTERES_DEVENGADO_CORR = fInteres_Devengado;
        r.VALOR_PTE_ACT_CORR = valorActual;
    } else {
        r.PLAZO_AL_VCTO_NOCORR = dias;
        r.CAPITAL_RESIDUAL_NOCORR = fCapital_Residual;
        r.REAJUSTE_NOCORR = x.fReajuste;
        r.VARIACION_TC_NOCORR = x.fVariacion_TC;
        r.INTERES_DEVENGADO_NOCORR = fInteres_Devengado;
        r.VALOR_PTE_ACT_NOCORR = valorActual;
    }
    r.VALOR_PTE_TOTAL = fCapital_Residual + x.fReajuste + x.fVariacion_TC + fInteres_Devengado;
}

// The note's rows of the selection, removed before the run writes its own.
void deleteNoteRows(core::Database& db, const QString& sNota, const mutual_runs::ConsolidatedLists& listas,
                    TDateTime dFecha_Cierre) {
    core::Params params{{QStringLiteral(":Nota"), sNota},
                        {QStringLiteral(":Fecha"), core::ToIsoText(dFecha_Cierre)}};
    const QString donde = listas.condition(QStringLiteral("YQ_SUP_3717"), params);
    core::Query borra(db);
    borra.prepare(QStringLiteral("DELETE FROM YQ_SUP_3717 WHERE NOTA = :Nota AND FECHA_CIERRE = :Fecha") +
                  donde);
    borra.bindAll(params);
    borra.exec();
}

}  // namespace

TDM_Circular3717::Fin TDM_Circular3717::Genera_Notas(const QString& sNota, bool bCartera,
                                                     const QString& sCaretera, TDateTime dFecha_Cierre,
                                                     core::Progress& progress) {
    // An earlier run of the session may have kept these dates' values from before a correction.
    DM_FuncionesMemory().forgetExchangeValues();
    NoteRun nota(*this, sNota, dFecha_Cierre);
    const mutual_runs::ConsolidatedLists listas = mutual_runs::consolidatedLists(bCartera, sCaretera);
    T_Errores.clear();

    core::Database& db = dmBaseDatos().Conexion_BaseDatos;
    core::TransactionGuard guard(db);
    deleteNoteRows(db, sNota, listas, dFecha_Cierre);
    core::WorkTableWriter writer(db, Sup3717Row::table());
    const std::vector<Posicion> filas = seleccion(sNota, listas, dFecha_Cierre, nota.inicio());
    progress.start(QStringLiteral("Procesando Nota ") + sNota, static_cast<int>(filas.size()));
    int leidos = 0;
    for (const Posicion& p : filas) {
        progress.setRecord(++leidos);
        if (progress.cancelled())
            return Fin::Abortado;  // the guard puts the earlier rows back
        Sup3717Row r;
        if (nota.row(p, r))
            writer.insert(r);
    }
    guard.commit();
    progress.finish();
    return Fin::Terminado;
}

}  // namespace mutuals_suseso
