// The descriptor cache against the database loaders: the same questions give the same records,
// the same flags and the same failures.

#include <gtest/gtest.h>

#include <vector>

#include "DescriptorRows_test.h"
#include "caches/DM_FuncionesMemory.h"
#include "investments/DM_ComunInversiones.h"
#include "support/TestEnv.h"

namespace {

using namespace Qt::Literals::StringLiterals;
using core::EncodeDate;

struct Answer {
    bool result = false;
    QString title;
    QString message;
    QString record;
};

struct Question {
    QString emisor;
    QString instrumento;
    QString serie;
    TDateTime date;  // 0: the plain loader
};

// The record starts from engine fields a reused record would carry, so that both sides must leave them.
TReg_descriptor reusedRecord() {
    TReg_descriptor r;
    r.Codigo_Emisor_Old = u"BCENTRAL"_s;
    r.Fecha_Carga_Array_Mem = EncodeDate(2024, 6, 28);
    r.Dias_Base_Variables = true;
    return r;
}

Answer fromDatabase(const Question& q) {
    Answer a;
    TReg_descriptor r = reusedRecord();
    if (q.date == 0) {
        DM_ComunInversiones().Carga_Descriptor(q.emisor, q.instrumento, q.serie, r, a.title, a.message,
                                               a.result);
    } else {
        DM_ComunInversiones().Carga_Descriptor_Vig(q.emisor, q.instrumento, q.serie, q.date, r, a.title,
                                                   a.message, a.result);
    }
    a.record = test::describe(r);
    return a;
}

Answer fromCache(const Question& q) {
    Answer a;
    TReg_descriptor r = reusedRecord();
    if (q.date == 0) {
        DM_FuncionesMemory().Carga_Descriptor_Mem(q.emisor, q.instrumento, q.serie, r, a.title, a.message,
                                                  a.result);
    } else {
        DM_FuncionesMemory().Carga_Descriptor_Vig_Mem(q.emisor, q.instrumento, q.serie, q.date, r, a.title,
                                                      a.message, a.result);
    }
    a.record = test::describe(r);
    return a;
}

class DescriptorCacheAgreement : public test::DbTest {
  protected:
    void SetUp() override {
        test::DescriptorRow h2019, h2023, h2023Later, hTix, floating, graced, perPeriod, plainRow;
        h2019.fechaVigSql = u"'2019-04-01'"_s;
        h2023.fechaVigSql = u"'2023-10-01 08:00:00'"_s;
        h2023.fechaPrepagoSql = u"'2026-04-01'"_s;
        h2023.precioPrepagoSql = u"100.5"_s;
        // A second version of the same day, loaded later: the later one is the version of that day.
        h2023Later.fechaVigSql = u"'2023-10-01 17:00:00'"_s;
        h2023Later.tasaEmision = 2.9;
        hTix.fechaVigSql = u"'2024-03-01'"_s;
        hTix.tasaValorPar = u"TIX"_s;
        floating.serie = u"F"_s;
        floating.fechaVigSql = u"'2021-06-01'"_s;
        floating.tasaFlotante = u"S"_s;
        graced.serie = u"G"_s;
        graced.fechaVigSql = u"'2020-01-01'"_s;
        graced.periodoGracia = 4;
        perPeriod.emisor = u"BESTADO"_s;
        perPeriod.instrumento = u"BB"_s;
        perPeriod.serie = u"D"_s;
        perPeriod.fechaVigSql = u"'2021-09-01'"_s;
        perPeriod.tasaValorPar = u"TAB30"_s;
        perPeriod.tasaEfectiva = 4.5;
        plainRow.serie = u"P"_s;  // no validity date: plain loaders only
        for (const auto& row : {h2019, h2023, h2023Later, hTix, floating, graced, perPeriod, plainRow}) {
            env.exec(test::insertSql(row));
        }
        env.exec(
            u"INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, "
            u"Tipo_Tasa) VALUES ('CMPC', 'BE', 'F', '2021-06-01', 'TAB30');"
            "INSERT INTO YQ_FIN_DEF_DESFLOT (Codigo_Identidad, Codigo_Instrumento, Serie, Fecha_Vig, "
            "Tipo_Tasa) VALUES ('CMPC', 'BE', 'F', '2022-01-03', ' ');"
            "INSERT INTO YQ_FIN_EXCP_VARCAM (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig) VALUES "
            "('CMPC', 'BE', 'H', '2023-10-01');"
            "INSERT INTO YQ_FIN_EXCP_VARCAM (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig) VALUES "
            "('CMPC', 'BE', 'F', NULL);"
            "INSERT INTO YQ_FIN_TASA_BASE_VARIABLE (Cod_Tasa_Base, FECHA_DESDE, TASA_DEPENDE_PERIODOS)"
            " VALUES ('TAB30', '2020-01-01', 'S')"_s);
        for (int cupon = 1; cupon <= 20; ++cupon) {
            if (cupon <= 16) {
                env.exec(
                    u"INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, "
                    "Numero_de_Cupon) VALUES ('CMPC', 'BE', 'G', '2020-01-01', %1)"_s.arg(cupon));
            }
            env.exec(
                u"INSERT INTO YQ_FIN_DESARR (Codigo_Emisor, Codigo_Instrumento, Serie, Fecha_Vig, "
                "Numero_de_Cupon) VALUES ('CMPC', 'BE', 'G', '2022-01-01', %1)"_s.arg(cupon));
        }
    }
};

TEST_F(DescriptorCacheAgreement, SameAnswersForEverySeriesAndDate) {
    std::vector<Question> questions;
    const QString series[][3] = {{u"CMPC"_s, u"BE"_s, u"H"_s}, {u"CMPC"_s, u"BE"_s, u"F"_s},
                                 {u"CMPC"_s, u"BE"_s, u"G"_s}, {u"BESTADO"_s, u"BB"_s, u"D"_s},
                                 {u"CMPC"_s, u"BE"_s, u"P"_s}, {u"CMPC"_s, u"BE"_s, u"Z"_s}};
    const TDateTime dates[] = {0,
                               EncodeDate(2019, 3, 31),
                               EncodeDate(2019, 4, 1),
                               EncodeDate(2020, 6, 30),
                               EncodeDate(2021, 6, 1),
                               EncodeDate(2022, 1, 3),
                               EncodeDate(2023, 10, 1),
                               EncodeDate(2023, 10, 1) + 0.25,
                               EncodeDate(2024, 6, 28)};
    for (const auto& s : series) {
        for (TDateTime date : dates) {
            questions.push_back({s[0], s[1], s[2], date});
        }
    }
    std::vector<Answer> database;
    for (const Question& q : questions) {
        database.push_back(fromDatabase(q));
    }
    DM_FuncionesMemory().Carga_Descriptores_VIg_Mem(EncodeDate(2024, 6, 28));
    int found = 0;
    for (size_t i = 0; i < questions.size(); ++i) {
        const Question& q = questions[i];
        const Answer cache = fromCache(q);
        const std::string asked = (q.serie + u" at "_s + core::DateTimeToStr(q.date)).toStdString();
        EXPECT_EQ(cache.result, database[i].result) << asked;
        EXPECT_EQ(cache.title, database[i].title) << asked;
        EXPECT_EQ(cache.message, database[i].message) << asked;
        EXPECT_EQ(cache.record, database[i].record) << asked;
        found += cache.result ? 1 : 0;
    }
    // Both found some and missed some: the comparison covers both outcomes.
    EXPECT_GT(found, 10);
    EXPECT_LT(found, static_cast<int>(questions.size()));
}

}  // namespace
