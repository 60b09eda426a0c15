// The B5 read step: the issuer name of shares and funds; the frame of the step (what it keeps,
// what it refuses, all or nothing) and the real-estate rows over a small closing of their own; and
// the demo closing read after files B1, B2 and B4.
#include <gtest/gtest.h>

#include "circular1835/b5/B5ReadStep.h"
#include "circular1835/support/B1DemoClosing.h"
#include "circular1835/support/B2DemoClosing.h"
#include "circular1835/support/B4DemoClosing.h"
#include "core/Progress.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Global_Var.h"
#include "support/DemoSession.h"
#include "support/FaultInjection.h"
#include "support/TestEnv.h"

using namespace Qt::Literals::StringLiterals;
using circular1835::b5::nombreEmisorB5;
using Fin = generator::ReadOutcome::Fin;

namespace {

// ---- issuer name

QString sinAbreviaturas(const QString&) {
    return {};
}

TEST(B5IssuerName, DistinguishingWordsFollowTheAbbreviatedName) {
    test::TestEnv env;
    struct Case {
        const char* razon;
        const char* descripcion;
        QString esperado;
    };
    const Case cases[] = {
        {"NORTE GLOBAL FUNDS", "NORTE GLOBAL ASIA EQUITY",
         u"NORTE GLOBAL FUNDS"_s + QString(11, u' ') + u"-ASIA EQUITY"_s + QString(19, u' ')},
        // The same words at the same places tell nothing apart.
        {"NORTE GLOBAL FUNDS", "NORTE GLOBAL FUNDS",
         u"NORTE GLOBAL FUNDS"_s + QString(11, u' ') + u"-"_s + QString(30, u' ')},
        // A leading Fund, in any case, leaves no distinguishing word at all.
        {"NORTE GLOBAL", "fund NORTE ASIA",
         u"NORTE GLOBAL"_s + QString(17, u' ') + u"-"_s + QString(30, u' ')},
        // Two blanks in a row end the name.
        {"NORTE  GLOBAL FUNDS", "SUR", u"NORTE"_s + QString(24, u' ') + u"-SUR"_s + QString(27, u' ')},
        // Longer than 29: cut, and the hyphen stays the 30th character.
        {"INTERNATIONAL DEVELOPMENT CORPORATION", "X",
         u"INTERNATIONAL DEVELOPMENT COR-X"_s + QString(29, u' ')},
    };
    for (const Case& c : cases) {
        const QString nombre =
            nombreEmisorB5(QString::fromUtf8(c.razon), QString::fromUtf8(c.descripcion), sinAbreviaturas);
        EXPECT_EQ(nombre.toStdString(), c.esperado.toStdString()) << c.razon << " / " << c.descripcion;
        EXPECT_EQ(nombre.size(), 60);
        EXPECT_EQ(nombre[29], u'-');
    }
}

TEST(B5IssuerName, WordsAreAbbreviatedUnlessTheCodeIsBlank) {
    test::TestEnv env;
    const auto abrevia = [](const QString& palabra) {
        if (palabra == u"INTERNATIONAL"_s)
            return u"INTL"_s;
        if (palabra == u"FUNDS"_s)
            return u" "_s;  // a blank code keeps the word
        return QString();
    };
    EXPECT_EQ(nombreEmisorB5(u"INTERNATIONAL FUNDS"_s, u"INTERNATIONAL FUNDS BOND"_s, abrevia).toStdString(),
              (u"INTL FUNDS"_s + QString(19, u' ') + u"-BOND"_s + QString(26, u' ')).toStdString());
}

// ---- the frame and the real-estate rows, on a closing of their own (31/05/2024, VIDA01)

const QString kFecha = u"2024-05-31"_s;

void filaB4(test::TestEnv& env, const QString& rol, const QString& pais, const QString& ubicacion) {
    env.exec(
        u"INSERT INTO YQ_SUP_1835_B4 (Empresa, Cartera, Fecha_Proceso, Rol, Pais, Local_b4, Oficina, "
        u"Tipo_Inmueble,"
        " Destino, Uso, Porcen_Uso_Propio, Tipo_Instrumento, Ubicacion, Fecha_de_Compra, Moneda_Braiz,"
        " Costo_Actualizado, Depreciacion_Acumu, Valor_Contable, Provision, Valor_Final, Tasacion_1,"
        " Fecha_Tasacion_1, Tipo_fondo, descripcion_fondo, nombre_cartera, SALDO_PLAZO_ARRIENDO, "
        "MONTO_ARRIENDO,"
        " TOTAL_M2_TERRENO, TOTAL_M2_CONSTRUCCION, VALOR_TASACION_TERRENO_M2, VALOR_TASACION_CONSTRU_M2)"
        " VALUES ('CORDILLERA', 'VIDA01', '2024-05-31', '"_s +
        rol + u"', "_s + pais + u", 'N', 'S', 'OF', 'AR', 'T', 0, 'BZ', '"_s + ubicacion +
        u"', '2020-02-03', 'USD', 900000, 12000, 888000, 0, 880000, 950000, '2024-01-15', 'GRAL', 'NO "
        u"APLICA',"
        " 'NO APLICA', 30, 4500, 800, 2400, 300, 150)"_s);
}

int filas(test::TestEnv& env, const QString& tabla, const QString& condicion = u"1=1"_s) {
    return env.db()
        .scalar(u"SELECT COUNT(*) FROM "_s + tabla + u" WHERE Fecha_Proceso = '2024-05-31' AND "_s +
                condicion)
        .toInt();
}

struct PequenoCierre {
    test::TestEnv env{test::TestEnv::WithDemoData};
    generator::ErrorList errores;
    circular1835::b5::B5Inputs b5;

    PequenoCierre() {
        test::startDemoUserSession();
        filaB4(env, u"US-100"_s, u"'US'"_s, u"Ñuñoa Street 5, Miami"_s);
        filaB4(env, u"CL-200"_s, u"'CL'"_s, u"Providencia 1"_s);
        filaB4(env, u"XX-300"_s, u"NULL"_s, u"Sin pais"_s);
        // Rows of the date already there: the read step's own and those kept by hand.
        for (const char* ingreso : {"'S'", "NULL", "'N'"}) {
            env.exec(
                u"INSERT INTO YQ_SUP_1835_B5_2 (EMPRESA, CARTERA, FECHA_PROCESO, NEMOTECNICO, INGRESO)"
                " VALUES ('CORDILLERA', 'VIDA01', '2024-05-31', 'OLD', "_s +
                QLatin1String(ingreso) + u")"_s);
            env.exec(
                u"INSERT INTO YQ_SUP_1835_B5_3 (EMPRESA, CARTERA, FECHA_PROCESO, NEMOTECNICO, INGRESO)"
                " VALUES ('CORDILLERA', 'VIDA01', '2024-05-31', 'OLD', "_s +
                QLatin1String(ingreso) + u")"_s);
        }
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B5_4 (EMPRESA, CARTERA, FECHA_PROCESO, ROL) VALUES ('CORDILLERA', "
            u"'VIDA01',"
            " '2024-05-31', 'OLD')"_s);
        env.exec(
            u"INSERT INTO YQ_SUP_1835_B5_5 (EMPRESA, CARTERA, FECHA_PROCESO, FILIAL) VALUES ('CORDILLERA', "
            u"'VIDA01',"
            " '2024-05-31', 'CORDUSA')"_s);
        env.exec(
            u"INSERT INTO YQ_SUP_TSA_ROLES (Fecha_Cierre, Empresa, Rol) VALUES ('2024-05-31', 'CORDILLERA', 'US-100')"_s);
    }
    generator::ReadOutcome lee() {
        generator::Inputs form;
        form.cartera = u"VIDA01"_s;
        form.fechaProceso = core::EncodeDate(2024, 5, 31);
        generator::ReadOptions op;
        op.abreProgreso = [](bool) { return std::make_unique<core::NullProgress>(); };
        const auto out = circular1835::b5::ejecutaLecturaB5(form, b5, errores, op);
        DM_Global_Var().bCierre = false;
        return out;
    }
    QVariant b5_4(const QString& rol, const QString& columna) {
        return env.db().scalar(u"SELECT "_s + columna + u" FROM YQ_SUP_1835_B5_4 WHERE ROL = :rol"_s,
                               {{u":rol"_s, rol}});
    }
    test::TableSnapshot foto() {
        return test::TableSnapshot(env, {u"YQ_SUP_1835_B5_2"_s, u"YQ_SUP_1835_B5_3"_s, u"YQ_SUP_1835_B5_4"_s,
                                         u"YQ_SUP_1835_B5_5"_s});
    }
};

TEST(B5ReadStep, ForeignRollsAreCopiedCleanedAndHandKeptRowsStay) {
    PequenoCierre c;
    c.b5.fechaTsa = core::EncodeDate(2024, 5, 31);
    c.env.ui().answerQuestion(true);  // replace the date's rows
    const auto out = c.lee();
    ASSERT_EQ(out.fin, Fin::Terminado) << c.env.ui().lastMessage().text.toStdString();
    EXPECT_TRUE(c.env.ui().contains(u"Proceso Finalizado"_s));

    // Only the foreign roll: neither the Chilean one nor the one without a country.
    EXPECT_EQ(filas(c.env, u"YQ_SUP_1835_B5_4"_s), 1);
    EXPECT_EQ(c.b5_4(u"US-100"_s, u"UBICACION"_s).toString(), u"Nunoa Street 5, Miami"_s);
    EXPECT_EQ(c.b5_4(u"US-100"_s, u"TSA"_s).toString(), u"SI"_s);
    EXPECT_EQ(c.b5_4(u"US-100"_s, u"TIPO_INSTRUMENTO_TXT"_s).toString(), u"F"_s);
    EXPECT_EQ(c.b5_4(u"US-100"_s, u"COSTO_HISTORICO"_s).toDouble(), 900000);
    EXPECT_EQ(c.b5_4(u"US-100"_s, u"TASACION"_s).toDouble(), 950000);
    EXPECT_EQ(c.b5_4(u"US-100"_s, u"FECHA_TASACION"_s).toString(), u"2024-01-15"_s);
    EXPECT_EQ(c.b5_4(u"US-100"_s, u"REGULADOR"_s).toString(), QString());

    // The step's own rows went; those kept by hand (and the unmarked ones) stayed; type 5 untouched.
    for (const QString& t : {u"YQ_SUP_1835_B5_2"_s, u"YQ_SUP_1835_B5_3"_s}) {
        EXPECT_EQ(filas(c.env, t, u"NEMOTECNICO = 'OLD' AND INGRESO = 'S'"_s), 1) << t.toStdString();
        EXPECT_EQ(filas(c.env, t, u"NEMOTECNICO = 'OLD' AND INGRESO IS NULL"_s), 1) << t.toStdString();
        EXPECT_EQ(filas(c.env, t, u"NEMOTECNICO = 'OLD' AND INGRESO = 'N'"_s), 0) << t.toStdString();
    }
    EXPECT_EQ(filas(c.env, u"YQ_SUP_1835_B5_5"_s), 1);

    // Without a TSA date the roll is not listed; a second read leaves one row per foreign roll.
    c.b5.fechaTsa = 0;
    c.env.ui().answerQuestion(true);
    ASSERT_EQ(c.lee().fin, Fin::Terminado);
    EXPECT_EQ(filas(c.env, u"YQ_SUP_1835_B5_4"_s), 1);
    EXPECT_EQ(c.b5_4(u"US-100"_s, u"TSA"_s).toString(), u"NO"_s);
}

TEST(B5ReadStep, RefusedInputsAndAnswersChangeNothing) {
    struct Case {
        const char* name;
        std::function<void(PequenoCierre&)> prepara;
        const char* mensaje;
    };
    const Case cases[] = {
        {"TSA date after the process date",
         [](PequenoCierre& c) { c.b5.fechaTsa = core::EncodeDate(2024, 6, 3); },
         "Fecha TSA no puede ser Mayor a Fecha de Proceso "},
        {"no TSA process",
         [](PequenoCierre& c) {
             c.b5.fechaTsa = core::EncodeDate(2024, 5, 31);
             c.env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'PROC-TSA'"_s);
         },
         "No existe definicion de parametro: 'PROC-TSA' ,'P_DEFECTO' "},
        {"no presence requirement",
         [](PequenoCierre& c) {
             c.env.exec(u"DELETE FROM YQ_SYS_PARAM_PROCESO WHERE Proceso = 'SUPERB5'"_s);
         },
         "No esta definida Requisito Presencia en Parametros de Proceso ('SUPERB5','REQPRE')"},
        {"replace refused", [](PequenoCierre& c) { c.env.ui().answerQuestion(false); },
         "Generación de Archivo Ya Existe, Reemplaza"},
    };
    for (const Case& k : cases) {
        PequenoCierre c;
        k.prepara(c);
        const test::TableSnapshot antes = c.foto();
        EXPECT_EQ(c.lee().fin, Fin::Detenido) << k.name;
        EXPECT_TRUE(c.env.ui().contains(QString::fromUtf8(k.mensaje))) << k.name;
        EXPECT_EQ(c.foto(), antes) << k.name;
        EXPECT_FALSE(c.env.ui().contains(u"Proceso Finalizado"_s)) << k.name;
    }
}

TEST(B5ReadStep, ADatabaseFailureHalfWayKeepsTheRowsOfBefore) {
    // The third: the deletion of the run's copy of the operation detail, after its rows (the copy
    // drops one item of a re-allocation after the date first). The run copies only for a foreign
    // holding of a re-allocated folio: B1 lists one there.
    for (const test::Fault& f : {test::Fault::raise(u"YQ_SUP_1835_B5_4"_s, 1),
                                 test::Fault::raise(u"YQ_SUP_1835_B5_3"_s, 1, u"DELETE"_s),
                                 test::Fault::raise(u"YQ_TEMP_OMD_DET_RF"_s, 2, u"DELETE"_s)}) {
        PequenoCierre c;
        if (f.table == u"YQ_TEMP_OMD_DET_RF"_s)
            c.env.exec(
                u"INSERT INTO YQ_SUP_1835_B1 (Empresa, Cartera, FECHA_PROCESO, Transaccion, Folio_interno, Item_OMD,"
                " Nemotecnico, PAIS_EMISOR) VALUES ('CORDILLERA', 'VIDA01', '2024-05-31', 'CRF', '1001', 1,"
                " 'BCU0300130', 'US')"_s);
        const test::TableSnapshot antes = c.foto();
        test::inject(c.env, f);
        c.env.ui().answerQuestion(true);
        EXPECT_EQ(c.lee().fin, Fin::Fallido) << f.name().toStdString();
        EXPECT_EQ(c.foto(), antes) << f.name().toStdString();
        EXPECT_TRUE(c.env.ui().contains(test::kInjectedFault)) << f.name().toStdString();
        EXPECT_FALSE(c.env.ui().contains(u"Proceso Finalizado"_s)) << f.name().toStdString();
    }
}

}  // namespace
