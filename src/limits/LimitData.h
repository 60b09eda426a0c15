#pragma once
// What a limits run knows before it applies its limits: the company's bases, the portfolio totals,
// the limits and groups in force with their running totals, the list-of-values percentages and the
// keys (issuers, groups, tickers, currencies, debtors, credits) found in the positions, each with a
// value the engine sums into limit by limit. Also the definition of one limit and of its detail rows
// as the engine reads them.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/DateTime.h"

namespace core {
class Query;
}

namespace limits {

struct PortfolioValue {  // Reg_Valor_Pte (code = limit) and Reg_Grupos_Instrum (code = group)
    QString codigo;
    double compra = 0, mercado = 0, mixto = 0;
    // The value of the kind a limit compares ("VP", "VM", "VX"); 0 for any other.
    double of(const QString& valorComparacion) const;
};

struct ListValue {  // Reg_ListaVal_Ptje
    QString codigoLimite;
    double porcentaje = 0;
    QString aplicaSobre, monedaMonto;
};

struct KeyTotal {  // one key of the positions and what a limit summed on it
    QString key, key2, key3;
    double numero = 0;  // Grupo_Clasif of the issuer class nodes
    double valor = 0;

    KeyTotal() = default;
    KeyTotal(QString k, QString k2 = {}, QString k3 = {}, double n = 0, double v = 0)
        : key(std::move(k)), key2(std::move(k2)), key3(std::move(k3)), numero(n), valor(v) {}
};

struct SeriesRegistration {  // Reg_Series_Inscritas with its row of the series table
    QString emisor, instrumento, series, moneda;
    double monto = 0;
    QStringList serieList;
};

struct LimitData {
    QString sMoneda_Nacional;
    QString sMoneda_Cartera;  // the run's portfolio currency in consolidated runs
    QString sGrupo_Emisor_Cartera;
    double fPatrimonio_Neto = 0, fPatrimonio_Libre = 0, fPatrimonio_Riesgo = 0;
    double fReserva_Tecnica = 0, fBienesRaices_NoLeasing = 0;
    double fValor_Pte_Compra = 0, fValor_Pte_Mercado = 0, fValor_Pte_Mixto = 0;

    QList<PortfolioValue> Reg_Valor_Pte;
    QList<PortfolioValue> Reg_Grupos_Instrum;
    QList<ListValue> Reg_ListaVal_Ptje;
    QStringList Reg_Errores_Grupo;         // issuers of the run
    QList<KeyTotal> Reg_Grupos_Emisores;   // key = Grupo_Emisor
    QList<KeyTotal> Reg_Grupos_EmiClasif;  // key = Tipo_Clasif, numero = Grupo_Clasif
    QList<KeyTotal> Reg_Emisores;          // key = Emisor, key2 = Emisor_Matriz, key3 = Grupo_Emisor
    QList<KeyTotal> Reg_Emisores_Nem;      // key = Emisor, key2 = Instrumento, key3 = Nemotecnico
    QList<KeyTotal> Reg_Emisor_Nemo;       // as Reg_Emisores_Nem, every ticker
    QList<KeyTotal> Reg_Monedas;           // key = Moneda
    QList<KeyTotal> Reg_Deudores_Mem;      // key = Deudor, key2 = Nombre_Deudor
    QList<KeyTotal> Reg_Creditos_Mem;      // key = Id_Credito
    QList<KeyTotal> Reg_Otra_Valuacion;    // key = Proceso
    QList<SeriesRegistration> Reg_Series_Inscritas;

    void clear() { *this = LimitData{}; }
};

// A version of a limit, YQ_SUP_251_LIM.
struct LimitDef {
    QString proceso, codigo, tipoLimite, relacionCia, sumaInversion, codigoPorcentaje, codigoPorcentajeMin;
    QString tipoDefLimite, tipoReserva, valorComparacion, moneda, clasifCartera;
    double porcentaje = 0, porcentajeMin = 0, porcentajeCia = 0, nodo = 0;
    TDateTime fechaDesde = 0;

    static LimitDef read(const core::Query& q, bool bComparacion);
    bool either(const QString& code) const { return codigoPorcentaje == code || codigoPorcentajeMin == code; }
};

// An instrument group of a limit with its conditions, YQ_SUP_251_LIM_DET.
struct LimitDetail {
    QString codigoRtpr, estrategia, nacion, sinPresBursatil, clasif251, clasifRiesgo, clasificadora, operacion;
    QString aplicaEquiv, incluyeSinClasif, emisor, operadorMotivo, motivo, operadorDuration, fechaRefVcto;
    QString operadorPlazo;
    double nodo = 0, presenciaBursatil = 0, duration = 0, anosVcto = 0;

    static LimitDetail read(const core::Query& q);
};

// An issuer's financial data in force at a date (its latest version); the money figures in
// thousands, as kept.
struct IssuerFacts {
    bool found = false;
    double lhDeCredito = 0, depYCap = 0, accSuscritas = 0, cuotasSuscritas = 0, patrimonio = 0;
};
IssuerFacts readIssuerFacts(const QString& emisor, TDateTime fecha);
// The shares or fund units subscribed for a ticker at a date, when there is a figure.
std::optional<double> subscribedOfTicker(const QString& nemotecnico, TDateTime fecha);

}  // namespace limits
