#include "circular1835/b1/B1FinalValues.h"

#include <optional>

#include "caches/DM_FuncionesMemory.h"
#include "caches/SupervisorValuationCaches.h"
#include "circular1835/b1/B1ClassificationsLookups.h"
#include "circular1835/b1/B1Identities.h"
#include "circular1835/b1/B1SpecialData.h"
#include "core/Rounding.h"
#include "core/Strings.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/DM_Variables_Menu.h"

namespace circular1835 {

using namespace identidades;

namespace {

const QString kCompra = QStringLiteral("COMPRA");
const QString kCompraDet = QStringLiteral("COMPRA-DET");
const QString kCui = QStringLiteral("CUI");

// The present and final values the phase starts from. Earlier phases that value the holding
// themselves leave theirs in the row: a matured recognition bond all six, a CLEAS holding its final
// values (MC still in units, with the VAT).
struct Valores {
    double pteUmCpa = 0;
    double pteMcCpa = 0;
    double pteUmMdo = 0;
    double pteMcMdo = 0;
    double finalUm = 0;
    double finalMc = 0;
};

Valores valoresDerivados(const B1Holding& h) {
    Valores v;
    if (h.row.Instrumento_Vencido.str() == QStringLiteral("S")) {
        v.pteUmCpa = h.row.Valor_Pte_UM_Cpa;
        v.pteMcCpa = h.row.Valor_Pte_MC_Cpa;
        v.pteUmMdo = h.row.Valor_Pte_UM_Mdo;
        v.pteMcMdo = h.row.Valor_Pte_MC_Mdo;
        v.finalUm = h.row.Valor_Final_UM;
        v.finalMc = h.row.Valor_Final_MC;
        return v;
    }
    v.pteUmCpa = numero(h, B1Pos::Valor_Pte_UM_Cpa);
    v.pteMcCpa = numero(h, B1Pos::Valor_Pte_MC_Cpa);
    v.pteUmMdo = numero(h, B1Pos::Valor_Pte_UM_Mdo);
    v.pteMcMdo = numero(h, B1Pos::Valor_Pte_MC_Mdo);
    if (h.row.Instrumento_Equiv.str() == QStringLiteral("CLEAS")) {
        v.finalUm = h.row.Valor_Final_UM;
        v.finalMc = h.row.Valor_Final_MC;
    } else {
        v.finalUm = numero(h, B1Pos::VALOR_FINAL_SVS_UM);
        v.finalMc = numero(h, B1Pos::VALOR_FINAL_SVS_MC);
    }
    return v;
}

// A repurchase agreement reports its own purchase values and final value, whatever this phase
// derives for the instrument bought.
struct ValoresPacto {
    bool esPacto = false;
    double pteUmCpa = 0;
    double pteMcCpa = 0;
    double finalMc = 0;
};

ValoresPacto valoresPacto(const B1Holding& h) {
    ValoresPacto p;
    p.esPacto = h.bPacto;
    if (p.esPacto) {
        p.pteUmCpa = h.fPacto_Valor_Pte_UM_Cpa;
        p.pteMcCpa = h.fPacto_Valor_Pte_MC_Cpa;
        p.finalMc = h.fPacto_Valor_Final_MC;
    }
    return p;
}

}  // namespace

namespace valoresfinales {

bool metodoAlCosto(const QString& metodo) {
    return metodo.isEmpty() || metodo == kCompra || metodo == kCompraDet;
}

namespace {
struct MetodoValorizacion;
}  // namespace

QString metodoValorizacion(const B1Holding& h) {
    // The regulator's methods are kept by company, portfolio, issuer, instrument, series and
    // motive; a method tied to a country does not apply to this file. Those a portfolio admits are
    // picked once per run, and each holding's answer is kept by all six.
    const QString& empresaOmd = empresa(h);
    const QString& cartera = texto(h, B1Pos::Cartera);
    const QString& emisor = texto(h, B1Pos::Emisor);
    const QString& instrumento = texto(h, B1Pos::Instrumento);
    const QString& serie = texto(h, B1Pos::Serie);
    const QString& motivo = texto(h, B1Pos::MOTIVO_INV);
    return recuerdaPor<QString>(
        h,
        ClaveDe<MetodoValorizacion, QString, QString, QString, QString, QString, QString>{
            {empresaOmd, cartera, emisor, instrumento, serie, motivo}},
        [&] {
            QHash<QString, SupervisorValuationCaches::PreparedSearch>& metodos =
                phaseLookups(h).methodsByPortfolio[empresaOmd];
            auto it = metodos.constFind(cartera);
            if (it == metodos.constEnd()) {
                it = metodos.insert(cartera, DM_SupervisorValuationCaches().prepareSearch(
                                                 QStringLiteral("SVS"), empresaOmd, cartera, QString()));
            }
            return it.value().method(emisor, instrumento, serie, motivo).trimmed();
        });
}

}  // namespace valoresfinales

namespace {

struct ReglaRedondeo;

// What the steps of the final values share: the amounts as they are reduced, the operation
// currency's rounding rule, and the valuation method and criterion.
struct Finales {
    TDateTime dia = 0;
    // The rule Redondeo_moneda_Mem applies in the operation's currency, asked once per run and currency.
    const std::optional<TDM_FuncionesMemory::RoundingRule>* regla = nullptr;
    double pteMcCpa = 0;
    double finalUm = 0, finalMc = 0;  // MC in thousands
    QString metodo, criterio;

    double redondeo(double valor) const {
        return *regla ? core::RoundByAdjustment((*regla)->type, (*regla)->decimals, valor) : valor;
    }
};

// Final value MC in thousands; the regulator rejects a zero final value, so a holding worth less
// than half a thousand is reported at one thousand (mortgage loans keep theirs).
void valorFinal(B1Holding& h, const QString& codigo, Finales& f) {
    const bool esMutuo =
        codigo == QStringLiteral("MH") || codigo == QStringLiteral("MHA") || codigo == QStringLiteral("MHB");
    if (!esMutuo && f.finalMc < 0.5) {
        QString clasif;
        equivalencia(h, QStringLiteral("TIPOINVER"), QStringLiteral("INSTRUM"), codigo, clasif);
        h.errores.Inserta_Errores(QStringLiteral("Valor Final"),
                                  QStringLiteral("ADVERTENCIA: Valor Final es igual a cero.; Transacción :") +
                                      texto(h, B1Pos::Transaccion) + QStringLiteral("; Folio :") + folio(h) +
                                      QStringLiteral("; Item :") + item(h) + QStringLiteral("; Clasif. :") +
                                      clasif);
        f.finalMc = 1;
    }
    f.finalMc = f.redondeo(f.finalMc);
}

// Financial-statement class and valuation criterion; the class as it stands before the lease rule.
QString claseYCriterio(B1Holding& h, Finales& f) {
    using namespace valoresfinales;
    QString clase = h.row.METOD_CLASIF_VALORIZ_EEFF.str();
    if (clase.isEmpty())
        clase = core::Trimmed(h.run.sClaseValorizacionDefault);
    if (texto(h, B1Pos::MOTIVO_INV) == QStringLiteral("EE"))
        clase = QStringLiteral("EE");
    f.metodo = metodoValorizacion(h);
    if (clase != QStringLiteral("EE") && clase != kCui) {
        if (metodoAlCosto(f.metodo)) {
            clase = QStringLiteral("CA");
        } else if (f.metodo == QStringLiteral("MERCADO")) {
            clase = QStringLiteral("VR");
        }
    }
    f.criterio = metodoAlCosto(f.metodo) ? QStringLiteral("CA") : QStringLiteral("VR");
    h.row.CRITERIO_VALORIZACION = f.criterio;
    return clase;
}

// The impairment of the process at the date: its model, its provision, and at cost what it takes
// off the final value.
bool provisionDeterioro(B1Holding& h, Finales& f) {
    double provisionUm = h.row.Provision_UM;
    double provisionMc = h.row.Provision_MC;
    double valor = 0;
    double unitario = 0;
    QString modelo;
    QString tipoCarga;
    bool hay = false;
    // Every impairment of the process at the date is read once per run and company.
    const QString& empresaOmd = empresa(h);
    const QString proceso = h.run.sCodigo_Proceso_Deterioro;
    const B1ItemRows& registro =
        phaseLookups(h)
            .rows(QStringLiteral("Leer_PROV_IMPAIRMENT"), proceso, empresaOmd,
                  [&](core::Query& q) {
                      q.prepare(QStringLiteral(
                          "SELECT p.Transaccion, p.Folio_Interno, p.Item_Omd, p.Valor, p.Modelo_Propio,"
                          " p.DETERIORO_UNITARIO, p.Moneda, p.Tipo_Carga FROM YQ_RES_PROV_IMPAIRMENT p"
                          " WHERE p.Fecha_Desde = :Fecha AND p.Codigo_Proceso = :Proceso"
                          " AND p.Empresa = :Empresa"));
                      q.bindDate(QStringLiteral(":Fecha"), core::DateOf(f.dia));
                      q.bind(QStringLiteral(":Proceso"), proceso);
                      q.bind(QStringLiteral(":Empresa"), empresaOmd);
                      q.exec();
                  });
    const QVariantList* fila =
        phaseLookups(h).first(registro, texto(h, B1Pos::Transaccion), folio(h), numero(h, B1Pos::Item_Omd));
    if (fila) {
        DM_ComunInversiones().Convierte_PROV_IMPAIRMENT(
            fila->at(0).toDouble(), fila->at(1).toString(), fila->at(2).toDouble(), fila->at(3).toString(),
            fila->at(4).toString(), f.dia, DM_Variables_Menu().smoneda_nacional_gen, valor, modelo, unitario,
            tipoCarga, hay);
    }
    modelo = core::Trimmed(modelo);
    h.row.MODELO_PROPIO_DETERIORO = modelo.isEmpty() ? QStringLiteral("NO") : modelo;
    if (valor != 0) {
        double valorUm = 0;
        QString modulo;
        QString mensaje;
        if (!especiales::convierte(QStringLiteral("CLP"), texto(h, B1Pos::Moneda_Instrum), f.dia, valor,
                                   valorUm, modulo, mensaje)) {
            return omite(h, modulo, QStringLiteral("Moneda para Provision IMPAIRMENT, ") + mensaje);
        }
        const double valorMiles = f.redondeo(valor / 1000);
        if (f.criterio == QStringLiteral("CA")) {
            if (f.metodo == kCompraDet) {
                f.finalMc = f.redondeo(f.pteMcCpa / 1000) - valorMiles;
            } else {
                f.finalUm -= valorUm;
                f.finalMc -= valorMiles;
            }
        }
        provisionUm += valorUm;
        provisionMc = f.redondeo(provisionMc + valor);
    }
    h.row.Provision_UM = provisionUm;
    h.row.Provision_MC = provisionMc;
    return true;
}

// Rates: the cost-free rate is reported only for operations after its cut-off date.
void tasas(B1Holding& h) {
    const double tasaCompra = numero(h, B1Pos::Tasa_Compra);
    const double tasaSinCosto = numero(h, B1Pos::Tasa_Sin_Costo);
    h.row.TASA_CPA = tasaCompra;
    const bool usaSinCosto =
        core::DateOf(fecha(h, B1Pos::Fecha_Operacion)) > h.run.dFecha_TasaSinCosto && tasaSinCosto != 0;
    h.row.TASA_SIN_COSTO = usaSinCosto ? tasaSinCosto : tasaCompra;
}

}  // namespace

bool b1ValoresFinales(B1Holding& h) {
    using namespace valoresfinales;
    Finales f;
    f.dia = h.run.form.fechaProceso;
    const QString& moneda = texto(h, B1Pos::Moneda_Operacion);
    f.regla = &recuerdaPor<std::optional<TDM_FuncionesMemory::RoundingRule>>(
        h, ClaveDe<ReglaRedondeo, QString, TDateTime>{{moneda, f.dia}},
        [&] { return DM_FuncionesMemory().roundingRuleOf(moneda, f.dia); });
    const QString codigo = h.row.Instrumento_Equiv.str();

    const ValoresPacto pacto = valoresPacto(h);
    Valores v = valoresDerivados(h);

    // Present values.
    v.pteMcCpa = f.redondeo(v.pteMcCpa);
    h.row.Valor_Pte_UM_Cpa = v.pteUmCpa;
    h.row.Valor_Pte_MC_Cpa = v.pteMcCpa;
    h.row.Valor_Pte_UM_Mdo = v.pteUmMdo;
    h.row.Valor_Pte_MC_Mdo = v.pteMcMdo;
    f.pteMcCpa = v.pteMcCpa;
    f.finalUm = v.finalUm;
    f.finalMc = v.finalMc / 1000;

    valorFinal(h, codigo, f);
    QString clase = claseYCriterio(h, f);
    if (!provisionDeterioro(h, f))
        return false;
    h.row.Valor_Final_UM = f.finalUm;
    h.row.Valor_Final_MC = f.finalMc;

    if (codigo == QStringLiteral("CLEAS") && clase != kCui)
        clase = QStringLiteral("OTRCLA");
    h.row.METOD_CLASIF_VALORIZ_EEFF = clase;
    tasas(h);
    marcasDeReporte(h, f.metodo);

    if (pacto.esPacto) {
        h.row.Valor_Pte_UM_Cpa = pacto.pteUmCpa;
        h.row.Valor_Pte_MC_Cpa = pacto.pteMcCpa;
        h.row.Valor_Final_MC = pacto.finalMc;
    }
    return true;
}

}  // namespace circular1835
