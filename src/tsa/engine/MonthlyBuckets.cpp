#include "tsa/engine/MonthlyBuckets.h"

#include <cmath>
#include <tuple>

#include "caches/DM_FuncionesMemory.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dmBaseDatos.h"

namespace tsa {

namespace {

const QString kCbr = QStringLiteral("SUPERINTENDENCIA CBR");

bool fechaAlInicioDelMes() {
    return DM_FuncionesMemory().transaccion_implica_Mem(DM_Variables_Menu().sEmpresa_Usuario,
                                                        QStringLiteral("TSAFECTRA"));
}

void mostrar(const QString& texto) {
    Mensajes_Procesos::Mostrar_Mensaje(texto, DM_Variables_Menu().Abortar);
}

// Each filled bucket from 1 on, with its date.
template <class F>
void porTramoLleno(const TArray_Resumen& resumen, TDateTime fechaProceso, F f) {
    for (int n = 1; n < kTramos; ++n) {
        const TReg_Resumen& r = resumen[static_cast<std::size_t>(n)];
        if (r.tramo == 0)
            continue;
        TDateTime fecha = 0;
        ObtieneFechaPorTramo(fechaProceso, r.tramo, fecha);
        f(r, fecha);
    }
}

}  // namespace

void ObtieneFechaPorTramo(TDateTime dFecha_Proceso, int fTramo, TDateTime& dFecha_Tramo) {
    const int t = fTramo + core::MonthOf(dFecha_Proceso);
    const int k = t / 12;
    int ano = core::YearOf(dFecha_Proceso) + k;
    int mes = t - 12 * k;
    if (mes == 0) {
        mes = 12;
        --ano;
    }
    const int dia = fechaAlInicioDelMes() ? 1 : DM_Comun().ultimo_dia_mes(mes, ano);
    dFecha_Tramo = core::EncodeDate(ano, mes, dia);
}

Tramificacion::Tramificacion(TDateTime fecha_Proceso, BaseTasaTramos base,
                             const TTasa_Reinversion_Anos& tasasAnos)
    : fecha_(fecha_Proceso), base_(std::move(base)), tasasAnos_(tasasAnos) {
    inicio_ =
        fechaAlInicioDelMes() ? core::EncodeDate(core::YearOf(fecha_), core::MonthOf(fecha_), 1) : fecha_;
}

double Tramificacion::dias(TDateTime desde, TDateTime hasta, double* anos) const {
    double d = 0, enteros = 0, fraccion = 0, meses = 0;
    DM_ComunInversiones().calculo_de_dias(desde, hasta, base_.sTipoCalculoDias,
                                          DM_Variables_Menu().sPais_Usuario, d, enteros, fraccion, meses);
    if (anos)
        *anos = fraccion;
    return d;
}

double Tramificacion::factor(double tasa, double d) const {
    return base_.sTipoInteres == QLatin1String("C")
               ? DM_ComunInversiones().Interes_Compuesto(tasa, base_.fBase_Porcen_Tasa, d, base_.iBaseTasa)
               : DM_ComunInversiones().Interes_Simple(tasa, base_.fBase_Porcen_Tasa, d, base_.iBaseTasa);
}

double Tramificacion::factorProtegido(double tasa, double d) const {
    const double f = factor(tasa, d);
    return (f == 0 || !std::isfinite(f) || DM_Comun().Redondeo(10, f) == 0) ? 1 : f;
}

void Tramificacion::Tasa_Reinversion(double fPorcentaje_TSA, bool bCastigo_Adicional,
                                     TArray_Resumen& Array_Resumen) const {
    const QString contexto = DM_Variables_Menu().sLlamado_Desde;
    const bool porAnos = bCastigo_Adicional || contexto == kCbr || contexto == QLatin1String("NCG188") ||
                         contexto == QLatin1String("SUPERINTENDENCIA");
    double suma = 0;
    for (int n = 1; n < kTramos; ++n) {
        TReg_Resumen& r = Array_Resumen[static_cast<std::size_t>(n)];
        if (r.tramo == 0)
            continue;
        r.diferencia = r.activo - r.pasivo;
        ObtieneFechaPorTramo(fecha_, r.tramo, r.Fecha);
        double anos = 0;
        const double d = dias(inicio_, r.Fecha, &anos);
        r.Tasa_Reinversion = fPorcentaje_TSA;
        if (porAnos) {
            double tasa = r.Tasa_Reinversion;
            bool existe = false;
            Busca_Tasa_Reinversion_Anos(tasasAnos_, anos, tasa, existe);
            if (existe)
                r.Tasa_Reinversion = tasa;
        }
        // A factor of 0 (a rate of -100 % compound, a base of 0 days) would divide by zero.
        const double f = factorProtegido(r.Tasa_Reinversion, d);
        r.Capitalizado = r.diferencia / f;
        r.interes = f;
        r.dias = d;
        suma += r.Capitalizado;
        const TReg_Resumen& anterior = Array_Resumen[static_cast<std::size_t>(n - 1)];
        if (n == 1 || anterior.tramo == 0) {
            // An empty bucket breaks the chain: nothing is carried into this one.
            r.FlujosDisponibles = r.activo;
        } else {
            r.FlujosDisponibles =
                factor(r.Tasa_Reinversion, dias(anterior.Fecha, r.Fecha)) * anterior.Acumulado + r.activo;
        }
        r.Acumulado = r.FlujosDisponibles - r.pasivo;
    }
    Array_Resumen[1].Suficiencia = suma;

    // The days of every bucket do not depend on the trial rate.
    std::vector<std::pair<double, double>> flujos;  // days, difference
    porTramoLleno(Array_Resumen, fecha_, [&](const TReg_Resumen& r, TDateTime fecha) {
        flujos.emplace_back(dias(inicio_, fecha), r.diferencia);
    });
    Array_Resumen[1].Tir = tasaQueAnula(flujos, 10);
}

double Tramificacion::tasaQueAnula(const std::vector<std::pair<double, double>>& diasYMontos,
                                   int decimales) const {
    double inferior = 0, superior = 0;
    DM_FuncionesMemory().Busca_Rango_Tasa_Mercado_Mem(
        QStringLiteral("TSA"), DM_Variables_Menu().sLlamado_Desde, core::DateOf(fecha_), inferior, superior);
    if (inferior == 0 && superior == 0) {
        inferior = -99;
        superior = 50;
    }
    // valida turns false when a month's factor is too small to discount it and counts as 1.
    const auto suma = [&](double tasa, bool& valida) {
        double s = 0;
        valida = true;
        for (const auto& [d, monto] : diasYMontos) {
            if (monto == 0)
                continue;
            const double f = factorProtegido(tasa, d);
            if (f == 1 && factor(tasa, d) != 1)
                valida = false;
            s += monto / f;
        }
        return s;
    };
    const auto nula = [&](double s) { return DM_Comun().Redondeo(decimales, s) == 0; };
    bool valida = true;
    double tasa = (inferior + superior) / 2;
    if (nula(suma(tasa, valida)))
        return tasa;
    // Down from the top in steps of about a point to the first root, no lower than the rates that
    // can still discount every month: below them the sum's sign means nothing.
    constexpr int kPasos = 150;
    const double paso = (superior - inferior) / kPasos;
    // The slope's sign just below a rate; a one-sided difference stays inside the step.
    const double h = paso * 1e-4;
    const auto pendiente = [&](double t, double enT) {
        bool ignorada = true;
        return (enT - suma(t - h, ignorada)) / h;
    };
    double alto = superior, alAlto = suma(alto, valida);
    if (nula(alAlto))
        return alto;
    double pendAlto = pendiente(alto, alAlto);
    double bajo = alto, alBajo = alAlto;
    bool cambia = false;
    for (int k = 1; k <= kPasos && !cambia; ++k) {
        bajo = k == kPasos ? inferior : superior - k * paso;
        alBajo = suma(bajo, valida);
        if (!valida)
            return kSinTasa;
        if (nula(alBajo))
            return bajo;
        cambia = (alBajo < 0) != (alAlto < 0);
        const double pendBajo = pendiente(bajo, alBajo);
        if (!cambia) {
            // Same sign at both samples, but the sum may still dip across zero and back between
            // them: two roots inside one step. Then it turns towards zero after the lower sample
            // and away from it before the upper one; the turn, when it crosses, brackets the
            // higher root with the upper sample.
            const double signo = alAlto < 0 ? -1 : 1;
            if (signo * pendBajo < 0 && signo * pendAlto > 0) {
                double a = bajo, b = alto;
                while (b - a > h) {
                    const double m = (a + b) / 2;
                    bool ignorada = true;
                    if (signo * pendiente(m, suma(m, ignorada)) < 0) {
                        a = m;
                    } else {
                        b = m;
                    }
                }
                const double giro = (a + b) / 2;
                const double alGiro = suma(giro, valida);
                if (nula(alGiro))
                    return giro;
                if ((alGiro < 0) != (alAlto < 0)) {
                    bajo = giro;
                    alBajo = alGiro;
                    cambia = true;
                }
            }
        }
        if (!cambia) {
            alto = bajo;
            alAlto = alBajo;
            pendAlto = pendBajo;
        }
    }
    if (!cambia)
        return kSinTasa;
    const bool negativoAbajo = alBajo < 0;
    for (int i = 0; i < 1000; ++i) {
        tasa = (bajo + alto) / 2;
        const double s = suma(tasa, valida);
        if (nula(s))
            break;
        if ((s < 0) == negativoAbajo) {
            bajo = tasa;
        } else {
            alto = tasa;
        }
    }
    return tasa;
}

void Tramificacion::Calcula_Tasa_reinversion(const TArray_Resumen& Array_Resumen, double ftasa,
                                             double& fDescuento) const {
    fDescuento = 0;
    porTramoLleno(Array_Resumen, fecha_, [&](const TReg_Resumen& r, TDateTime fecha) {
        fDescuento += r.diferencia != 0 ? r.diferencia / factorProtegido(ftasa, dias(inicio_, fecha)) : 0;
    });
}

void Tramificacion::Calcula_Duration_Tsa(const TArray_Resumen& Array_Resumen, double fTir_Mdo,
                                         double& fDuration) const {
    double p = 0;
    fDuration = 0;
    porTramoLleno(Array_Resumen, fecha_, [&](const TReg_Resumen& r, TDateTime fecha) {
        const double t = base_.iBaseTasa != 0 ? dias(inicio_, fecha) / base_.iBaseTasa : 0;
        const double v = r.activo / std::pow(1 + fTir_Mdo / 100, t);
        p += v;
        fDuration += v * t;
    });
    fDuration = p != 0 ? fDuration / p : 0;
}

namespace {

// What the bucketing phases share: the run's keys, the detail table it reads and the buckets.
struct Tramos {
    TDateTime fecha;
    const QString& proceso;
    const QString& modulo;
    bool ejecutaProceso;
    const RegistroErrores& errores;
    TArray_Resumen& resumen;
    bool cbr;
    QString tabla;      // the run's flow detail
    QString enProceso;  // its process condition, when the run keeps one
};

const QString kExternos = QStringLiteral("('PASIVOS','BRAIZ','FLUJOS_RV','OTROS_ACT')");

// The buckets of the date are written afresh.
void borraResultados(const Tramos& t) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    if (t.cbr) {
        q.prepare(QStringLiteral(
            "DELETE FROM YQ_RES_FLUJOS_PROCRES WHERE FECHA_PROCESO = :fecha AND PROCESO = :proceso"));
        q.bind(QStringLiteral(":proceso"), t.proceso);
    } else {
        q.prepare(QStringLiteral("DELETE FROM YQ_SUP_TSA_FLUJOS_RES WHERE FECHA_PROCESO = :fecha"));
    }
    q.bindDate(QStringLiteral(":fecha"), t.fecha);
    q.exec();
}

// Adds the amounts of a query by bucket (and origin, for the liabilities' query) into the buckets;
// returns how many rows it read.
std::size_t sumaTramos(Tramos& t, const QString& sql, const QString& texto, bool pasivos) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    q.prepare(sql);
    q.bindDate(QStringLiteral(":fecha"), t.fecha);
    if (t.ejecutaProceso)
        q.bind(QStringLiteral(":proceso"), t.proceso);
    q.exec();
    std::vector<std::tuple<double, QString, double>> filas;
    while (q.next())
        filas.emplace_back(q.asDouble(0), pasivos ? q.asString(1) : QString(), q.asDouble(pasivos ? 2 : 1));
    q.finish();
    Mensajes_Procesos::Inicializar_Progreso_Reg(static_cast<int>(filas.size()));
    for (const auto& [tramo, origen, monto] : filas) {
        const int n = static_cast<int>(std::trunc(tramo));
        mostrar(texto + QString::number(n));
        Mensajes_Procesos::Mostrar_Progreso_Reg();
        if (n < 0 || n >= kTramos) {
            // Loaded external flows may lie beyond the horizon: they are listed, never summed.
            InsertaError(t.errores, QStringLiteral("Tramo fuera de rango: ") + QString::number(n), t.tabla,
                         origen + QStringLiteral(" ") + QString::number(monto, 'f', 2));
            continue;
        }
        TReg_Resumen& r = t.resumen[static_cast<std::size_t>(n)];
        r.tramo = n;
        if (pasivos && origen == QLatin1String("PASIVOS")) {
            r.pasivo += monto;
        } else {
            r.activo += monto;
        }
    }
    return filas.size();
}

void sumaFlujos(Tramos& t) {
    sumaTramos(t,
               QStringLiteral("SELECT tramo, sum(monto_prepago + flujo_Ajustado) AS activo FROM ") + t.tabla +
                   QStringLiteral(" WHERE origen NOT IN ") + kExternos + t.enProceso +
                   QStringLiteral(" AND fecha_proceso = :fecha GROUP BY tramo ORDER BY tramo"),
               QStringLiteral("Tramificación de flujos de activos para tramo : "), false);
    const std::size_t externas = sumaTramos(
        t,
        QStringLiteral("SELECT tramo, origen, sum(flujo_Ajustado) AS act_pas FROM ") + t.tabla +
            QStringLiteral(" WHERE origen IN ") + kExternos + QStringLiteral(" AND fecha_proceso = :fecha") +
            t.enProceso + QStringLiteral(" GROUP BY tramo, origen ORDER BY tramo"),
        QStringLiteral("Tramificación de flujos de pasivos para tramo : "), true);
    if (externas == 0) {
        Mensajes_Procesos::Insertar_Registro_Errores(
            DM_Variables_Menu().sEmpresa_Usuario, t.modulo, t.fecha, DM_Variables_Menu().sidentidad_usuario,
            QStringLiteral("No Existen Datos para la Tramificacion de flujos (pasivo)"), QString(),
            QString());
    }
}

// One row per filled bucket, bucket 1 always when any is filled.
void grabaResultados(Tramos& t) {
    core::Query q(dmBaseDatos().Conexion_BaseDatos);
    if (t.cbr) {
        q.prepare(
            QStringLiteral("INSERT INTO YQ_RES_FLUJOS_PROCRES (FECHA_PROCESO, FECHA_TRAMO, PROCESO,"
                           " TASA_REINVERSION, INTERES, TRAMO, ACTIVO, PASIVO, DIFERENCIA, ACUMULADO,"
                           " FLUJOS_DISPONIBLES, Suficiencia, tir) VALUES (:FECHA_PROCESO, :FECHA_TRAMO,"
                           " :PROCESO, :TASA_REINVERSION, :INTERES, :TRAMO, :ACTIVO, :PASIVO, :DIFERENCIA,"
                           " :ACUMULADO, :FLUJOS_DISPONIBLES, :Suficiencia, :tir)"));
    } else {
        q.prepare(QStringLiteral(
            "INSERT INTO YQ_SUP_TSA_FLUJOS_RES (FECHA_PROCESO, TASA_REINVERSION, INTERES, TRAMO,"
            " ACTIVO, PASIVO, DIFERENCIA, ACUMULADO, FLUJOS_DISPONIBLES, Suficiencia, tir)"
            " VALUES (:FECHA_PROCESO, :TASA_REINVERSION, :INTERES, :TRAMO, :ACTIVO, :PASIVO,"
            " :DIFERENCIA, :ACUMULADO, :FLUJOS_DISPONIBLES, :Suficiencia, :tir)"));
    }
    int llenos = 0;
    for (int n = 1; n < kTramos; ++n)
        llenos += t.resumen[static_cast<std::size_t>(n)].tramo != 0;
    // The sufficiency and the rate of return live in bucket 1: without flows of its own it is still
    // written, or a run whose first month is empty would lose them.
    if (llenos > 0 && t.resumen[1].tramo == 0) {
        t.resumen[1].tramo = 1;
        ObtieneFechaPorTramo(t.fecha, 1, t.resumen[1].Fecha);
        ++llenos;
    }
    Mensajes_Procesos::Inicializar_Progreso_Reg(llenos);
    for (int n = 1; n < kTramos; ++n) {
        const TReg_Resumen& r = t.resumen[static_cast<std::size_t>(n)];
        if (r.tramo == 0)
            continue;
        mostrar(QStringLiteral("Actualizando la tramificación de flujos tramo : ") + QString::number(n));
        Mensajes_Procesos::Mostrar_Progreso_Reg();
        q.bindDate(QStringLiteral(":FECHA_PROCESO"), t.fecha);
        if (t.cbr) {
            q.bindDate(QStringLiteral(":FECHA_TRAMO"), r.Fecha);
            q.bind(QStringLiteral(":PROCESO"), t.proceso);
        }
        q.bind(QStringLiteral(":TASA_REINVERSION"), r.Tasa_Reinversion);
        q.bind(QStringLiteral(":INTERES"), r.interes);
        q.bind(QStringLiteral(":TRAMO"), r.tramo);
        q.bind(QStringLiteral(":ACTIVO"), r.activo);
        q.bind(QStringLiteral(":PASIVO"), r.pasivo);
        q.bind(QStringLiteral(":DIFERENCIA"), r.diferencia);
        q.bind(QStringLiteral(":ACUMULADO"), r.Acumulado);
        q.bind(QStringLiteral(":FLUJOS_DISPONIBLES"), r.FlujosDisponibles);
        q.bind(QStringLiteral(":Suficiencia"), r.Suficiencia);
        q.bind(QStringLiteral(":tir"), r.Tir);
        q.exec();
    }
}

}  // namespace

void Tramifica_Flujos(TDateTime fecha_Proceso, const QString& sModulo_Ejecutado,
                      TArray_Resumen& Array_Resumen, double fPorcentaje_TSA,
                      const QString& /*sTasa_Base_TSA*/, const QString& sProceso, bool bEjecuta_Proceso,
                      bool bCastigo_Adicional, const BaseTasaTramos& base,
                      const TTasa_Reinversion_Anos& tasasAnos, const RegistroErrores& errores) {
    Array_Resumen.assign(kTramos, TReg_Resumen{});
    Tramos t{fecha_Proceso,
             sProceso,
             sModulo_Ejecutado,
             bEjecuta_Proceso,
             errores,
             Array_Resumen,
             DM_Variables_Menu().sLlamado_Desde == kCbr,
             bEjecuta_Proceso ? QStringLiteral("YQ_RES_FLUJOS_PROCDET_NEW")
                              : QStringLiteral("YQ_SUP_TSA_FLUJOS_DET_NEW"),
             bEjecuta_Proceso ? QStringLiteral(" AND proceso = :proceso") : QString()};
    borraResultados(t);
    sumaFlujos(t);
    DM_FuncionesMemory().Carga_Rango_tasas_Mem(fecha_Proceso);
    Tramificacion(fecha_Proceso, base, tasasAnos)
        .Tasa_Reinversion(fPorcentaje_TSA, bCastigo_Adicional, Array_Resumen);
    grabaResultados(t);
}

}  // namespace tsa
