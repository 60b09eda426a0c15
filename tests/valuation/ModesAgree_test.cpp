// unity-build: separate (its file-local names repeat those of a file beside it)
// A few demo positions valued through the single valuation entry in the four ways a user can reach
// the same question: a batch run or an interactive valuation, each in a fresh session or in one kept
// open after valuations at another date in the other mode. Every way must give the same outputs.
//
// The demo gets one row more: UF truncates to two decimals from 26/06/2024. A cache a run loaded for
// 31/05 still holds the older rule (half away from zero to four decimals), so any answer taken from
// a cache of another date shows in the unit values.

#include <gtest/gtest.h>

#include <QString>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "caches/DM_FuncionesMemory.h"
#include "core/DateTime.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "support/Dates.h"
#include "support/DemoSession.h"
#include "support/TestEnv.h"
#include "records/ValuationRecords.h"
#include "valuation/entry/Valoriza_General.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using test::dmy;

struct Position {
    const char* name;
    const char* emisor;
    const char* instrumento;
    const char* serie;
    double nominal;
    double rate;
    TDateTime purchase;
};

// The demo's three bonds: dollars, amortising pesos and UF.
const Position kPositions[] = {
    {"BulletUSD", "CMPC", "BE", "U", 250000, 5.12, dmy(4, 10, 2023)},
    {"AmortisingCLP", "BESTADO", "BB", "D", 300000000, 6.05, dmy(1, 3, 2024)},
    {"UfIndexed", "BCENTRAL", "BCU", "BCU0300130", 100000, 2.37, dmy(2, 1, 2024)},
};

const TDateTime kDates[] = {dmy(31, 5, 2024), dmy(28, 6, 2024)};

enum class Mode { Interactive, Batch };

void startSession(test::TestEnv& env) {
    env.exec(u"INSERT INTO YQ_SYS_MON_REDON VALUES ('UF', '2024-06-26', 'T', 2)"_s);
    test::startDemoUserSession();
}

// A batch run loads the caches for its date; an interactive valuation leaves whatever a run loaded.
void enterMode(Mode mode, TDateTime date) {
    if (mode == Mode::Batch) {
        DM_Global_Var().sValorizacion_Proceso = u"SI"_s;
        DM_FuncionesMemory().Carga_Valores_Memoria_Libros_Contables(date, date, date, true, false, false,
                                                                    QString(), QString());
    } else {
        DM_Global_Var().sValorizacion_Proceso.clear();
    }
}

TRegistro_Valoriza_In inputFor(core::Database& db, const Position& p, TDateTime date) {
    core::Query q(db);
    q.prepare(
        u"SELECT d.Serie_Bolsa, d.Fecha_Emision, d.Tasa_Emision, d.Unidad_Mon, n.Fecha_Vencimiento"
        "  FROM YQ_FIN_DESCRIPTOR d JOIN YQ_FIN_NEM_RFIJA n ON n.Codigo_Nemotecnico = d.Serie_Bolsa"
        " WHERE d.Codigo_Emisor = :e AND d.Codigo_Instrumento = :i AND d.Serie = :s"_s);
    q.bindAll({{u":e"_s, QString::fromUtf8(p.emisor)},
               {u":i"_s, QString::fromUtf8(p.instrumento)},
               {u":s"_s, QString::fromUtf8(p.serie)}});
    q.exec();
    EXPECT_TRUE(q.next()) << "no demo series " << p.serie;
    TRegistro_Valoriza_In in;
    in.Tipo_Instrumento = u"S"_s;
    in.sEmisor = QString::fromUtf8(p.emisor);
    in.sInstrumento = QString::fromUtf8(p.instrumento);
    in.sSerie = QString::fromUtf8(p.serie);
    in.dFecha_Vig = date;
    in.Nemotecnico = q.asString(0);
    in.Nemotecnico_Original = in.Nemotecnico;
    in.dFechaEmision = q.asDate(1);
    in.dTasaEmision = q.asDouble(2);
    in.sUnidadMonetaria = q.asString(3);
    in.dFechaVencimiento = q.asDate(4);
    in.sTipoNominales = u"F"_s;
    in.dFechaCalculo = date;
    in.dFechaCalculoOriginal = date;
    in.dFechaCompra = p.purchase;
    in.dFechaPago = p.purchase;
    in.sMoneda_Conversion = u"CLP"_s;
    in.Con_Cupon = false;
    in.Valoriza_Par_Pte = u"AMBOS"_s;
    in.Nominales_Compra = p.nominal;
    in.Tasa_Compra = p.rate;
    in.Proceso_Valuacion = u"PRESENTE"_s;
    in.Cartera = u"VIDA01"_s;
    in.Emision_Implicita = u"N"_s;
    in.Transaccion = u"CRF"_s;
    in.Empresa = u"CORDILLERA"_s;
    return in;
}

// Every output the position's valuation gives, as text with every digit of the doubles.
std::string valueOnce(core::Database& db, const Position& p, TDateTime date) {
    TRegistro_Valoriza_In in = inputFor(db, p, date);
    TRegistro_Valoriza_Out out;
    out.Nominales = p.nominal;
    out.TasaCalculo = p.rate;
    QString title;
    QString message;
    bool ok = false;
    Valoriza_General::Valoriza_Registro(in, out, title, message, ok);
    std::ostringstream s;
    s.precision(17);
    s << "ok " << ok << " [" << title.toStdString() << "] [" << message.toStdString() << "]"
      << " par UM " << out.Valor_Par_UM << " par UM sin reajuste " << out.Valor_Par_UM_Sin_Reajuste
      << " par MC " << out.Valor_Par_MC << " par base " << out.Valor_Par_Base << " present UM "
      << out.ValorInvertidoUM << " present MC " << out.ValorInvertidoMC << " % par " << out.PorcentajePar
      << " rate " << out.TasaCalculo << " final UM " << out.fValor_Final_UM << " kind ["
      << out.Tipo_Tasa_Precio.toStdString() << "] fx " << out.Tipo_cambio;
    return s.str();
}

using Key = std::tuple<int, int, Mode>;  // position, date, mode

std::string describe(const Key& key) {
    const auto& [position, date, mode] = key;
    return std::string(kPositions[position].name) + " at " + core::DateToStr(kDates[date]).toStdString() +
           (mode == Mode::Batch ? " in a batch run" : " interactively");
}

TEST(ModesAgree, BatchAndInteractiveInFreshAndKeptSessions) {
    const int positions = static_cast<int>(std::size(kPositions));
    const int dates = static_cast<int>(std::size(kDates));

    // Fresh: a new session for every question.
    std::map<Key, std::string> fresh;
    for (int d = 0; d < dates; ++d) {
        for (Mode mode : {Mode::Interactive, Mode::Batch}) {
            for (int p = 0; p < positions; ++p) {
                test::TestEnv env(test::TestEnv::WithDemoData);
                startSession(env);
                enterMode(mode, kDates[d]);
                fresh[{p, d, mode}] = valueOnce(env.db(), kPositions[p], kDates[d]);
            }
        }
    }
    int valued = 0;
    for (int d = 0; d < dates; ++d) {
        for (int p = 0; p < positions; ++p) {
            const std::string& batch = fresh[{p, d, Mode::Batch}];
            const Key interactive{p, d, Mode::Interactive};
            EXPECT_EQ(batch, fresh[interactive]) << describe(interactive);
            valued += batch.rfind("ok 1", 0) == 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(valued, positions * dates) << "every demo position values at both dates";

    // Kept: one session that alternates modes and dates, so every question follows caches loaded
    // for another date and valuations made in the other mode.
    test::TestEnv env(test::TestEnv::WithDemoData);
    startSession(env);
    const std::vector<std::pair<Mode, int>> sequence = {
        {Mode::Batch, 0}, {Mode::Interactive, 1}, {Mode::Interactive, 0},
        {Mode::Batch, 1}, {Mode::Interactive, 0}, {Mode::Batch, 0},
    };
    for (const auto& [mode, d] : sequence) {
        enterMode(mode, kDates[d]);
        for (int p = 0; p < positions; ++p) {
            const Key key{p, d, mode};
            EXPECT_EQ(valueOnce(env.db(), kPositions[p], kDates[d]), fresh[key]) << describe(key) << ", kept";
        }
    }
}

}  // namespace
