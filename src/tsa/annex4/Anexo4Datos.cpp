#include "tsa/annex4/Anexo4Datos.h"

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "tsa/annex4/ResultRows.h"

namespace tsa::annex4 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

const QString kCaption = QStringLiteral("Genera Anexo 4");

}  // namespace

QString Fuentes::detalle() const {
    return cbr ? QStringLiteral("YQ_RES_FLUJOS_PROCDET_NEW") : QStringLiteral("YQ_SUP_TSA_FLUJOS_DET_NEW");
}
QString Fuentes::resumen() const {
    return cbr ? QStringLiteral("YQ_RES_FLUJOS_PROCRES") : QStringLiteral("YQ_SUP_TSA_FLUJOS_RES");
}
QString Fuentes::incluidas() const {
    return cbr ? QStringLiteral("YQ_RES_FLUJOS_PROCDET_INCLUYE")
               : QStringLiteral("YQ_SUP_TSA_FLUJOS_DET_INCLUYE");
}
QString Fuentes::codigoCarteras() const {
    return cbr ? proceso : QStringLiteral("TSA-TABLA1");
}
QString Fuentes::carterasDelRun() const {
    return QStringLiteral(
        " AND A.CARTERA IN (SELECT y.VALOR FROM YQ_SYS_PARAM_PROCESO y WHERE y.proceso = :codigo_carteras"
        " AND y.parametro = :parametro)");
}
QString Fuentes::filtroProceso() const {
    return cbr ? QStringLiteral(" AND A.Proceso = :Proceso") : QString();
}

bool existeTasaReinversion(const Fuentes& fuentes) {
    // A probe that returns no rows: only whether the column is there matters.
    try {
        core::Query q(db());
        q.exec(QStringLiteral("SELECT a.tasa_reinversion FROM %1 a WHERE 1 = 0").arg(fuentes.resumen()));
        return true;
    } catch (const core::DbError&) {
        return false;
    }
}

Anexo4Datos::Anexo4Datos()
    : Tbl_Tabla2(QStringLiteral("Tbl_Tabla2")),
      Tbl_Tabla3(QStringLiteral("Tbl_Tabla3")),
      Tbl_Tabla5(QStringLiteral("Tbl_Tabla5")),
      Tbl_Tabla7(QStringLiteral("Tbl_Tabla7")),
      T_Paradox(QStringLiteral("T_Paradox")) {
    using core::FieldType;
    for (const char* f :
         {"Periodo", "Pasivos Ret (2)", "Gastos (3)", "Total Ajustes Default (4)", "Total Pasivos (5)"})
        Tbl_Tabla2.addField(QString::fromUtf8(f), FieldType::Float);
    defineTabla3(false);
    Tbl_Tabla5.addField(QStringLiteral("Empresa"), FieldType::String, 10);
    Tbl_Tabla5.addField(QStringLiteral("Periodo"), FieldType::Date);
    Tbl_Tabla5.addField(QStringLiteral("codigo_grupo"), FieldType::String, 20);
    Tbl_Tabla5.addField(QStringLiteral("clasif_riesgo"), FieldType::String, 10);
    Tbl_Tabla5.addField(QStringLiteral("tipo_incorporacion"), FieldType::String, 1);
    for (const char* f :
         {"numero_mes", "flujo_original", "monto_ajuste_default", "monto_ajuste_prepago", "flujo_ajustado"})
        Tbl_Tabla5.addField(QString::fromUtf8(f), FieldType::Float);
    Tbl_Tabla7.addField(QStringLiteral("Periodo"), FieldType::Date);
    Tbl_Tabla7.addField(QStringLiteral("Codigo Operacion"), FieldType::String, 15);
    Tbl_Tabla7.addField(QStringLiteral("Folio_Interno"), FieldType::String, 15);
    Tbl_Tabla7.addField(QStringLiteral("Item"), FieldType::Float);
    Tbl_Tabla7.addField(QStringLiteral("IDENTIFICACION_PREPAGO"), FieldType::String, 1);
    Tbl_Tabla7.addField(QStringLiteral("TASA_PREPAGO_PROMEDIO"), FieldType::Float);
    Tbl_Tabla7.addField(QStringLiteral("TIPO_INCORPORACION"), FieldType::String, 1);
    T_Paradox.addField(QStringLiteral("Modulo"), FieldType::String, 60);
    T_Paradox.addField(QStringLiteral("Error"), FieldType::String, 200);
}

void Anexo4Datos::defineTabla3(bool existeReinversion) {
    Tbl_Tabla3 = core::MemTable(QStringLiteral("Tbl_Tabla3"));
    for (const char* f :
         {"Periodo", "Activos Ajustados (2)", "Pasivos Ajustados (3)", "Diferencia (4)", "Acumulado (5)",
          "Flujos Disponibles (6)", "Suficiencia / Insufi. (7)", "Tir Reinversion (8)"})
        Tbl_Tabla3.addField(QString::fromUtf8(f), core::FieldType::Float);
    if (existeReinversion)
        Tbl_Tabla3.addField(QStringLiteral("Tir Reinversion Periodo"), core::FieldType::Float);
}

void Anexo4Datos::Inserta_Errores(const QString& modulo, const QString& error) {
    T_Paradox.append();
    T_Paradox.setValue(QStringLiteral("Modulo"), modulo);
    T_Paradox.setValue(QStringLiteral("Error"), QString(error).replace(QChar(10), QLatin1Char(' ')));
    T_Paradox.post();
}

bool Anexo4Datos::genera_datos(double flag, const Anexo4Args& args) {
    bool result = false;
    if (args.fecha == 0) {
        core::ui().information(kCaption, QStringLiteral("Fecha no valida"));
        result = true;
    }
    if (args.item < 0) {
        core::ui().information(kCaption, QStringLiteral("Debe Ingresar Tabla a Generar"));
        result = true;
    }
    switch (args.item) {
        case 2:
            tabla2(args);
            break;
        case 3:
            if (tabla3(args))
                result = true;
            break;
        case 4:
            if (flag == 1 && tabla5(args))
                result = true;
            break;
        case 7:
            tabla7(args);
            break;
        default:
            break;
    }
    return result;
}

void Anexo4Datos::tabla2(const Anexo4Args& args) {
    Tbl_Tabla2.clear();
    const ResultRows rows(
        QStringLiteral("SELECT TRAMO, CAST(SUM(VALOR_FLUJO_ORIGINAL) AS FLOAT) AS VALOR_FLUJO_ORIGINAL,"
                       " CAST(SUM(GASTOS_OPERACIONALES) AS FLOAT) AS GASTOS_OPERACIONALES,"
                       " CAST(SUM(AJUSTES) AS FLOAT) AS AJUSTES"
                       " FROM YQ_SUP_TSA_FLUJOS_PASIVOS WHERE FECHA_PROCESO = :Fecha_Proceso"
                       " AND PROCESO = :Proceso GROUP BY TRAMO ORDER BY TRAMO"),
        {{QStringLiteral(":Proceso"), args.escenarioPas}}, {{QStringLiteral(":Fecha_Proceso"), args.fecha}});
    const RowProgress shown(progress, QStringLiteral("Generando Tabla 2 (Pasivos Netos): "));
    for (int r = 0; r < rows.count(); ++r) {
        shown(r + 1, rows.count());
        const double original = rows.number(r, u"VALOR_FLUJO_ORIGINAL"),
                     gastos = rows.number(r, u"GASTOS_OPERACIONALES"), ajustes = rows.number(r, u"AJUSTES");
        Tbl_Tabla2.append();
        Tbl_Tabla2.setValue(QStringLiteral("Periodo"), rows.number(r, u"TRAMO"));
        Tbl_Tabla2.setValue(QStringLiteral("Pasivos Ret (2)"), original);
        Tbl_Tabla2.setValue(QStringLiteral("Gastos (3)"), gastos);
        Tbl_Tabla2.setValue(QStringLiteral("Total Ajustes Default (4)"), ajustes);
        Tbl_Tabla2.setValue(QStringLiteral("Total Pasivos (5)"), original + gastos + ajustes);
        Tbl_Tabla2.post();
    }
}

bool Anexo4Datos::tabla3(const Anexo4Args& args) {
    const bool vistas = DM_Comun().transaccion_implica(args.empresa, QStringLiteral("VISTAS"));
    // The copy of the date is replaced whole or not at all.
    std::optional<core::TransactionGuard> copia;
    try {
        if (vistas) {
            copia.emplace(db());
            core::Query del(db());
            del.prepare(QStringLiteral(
                "DELETE FROM YQ_ANEXO4_TABLA3 WHERE Fecha_Proceso = :Fecha_Proceso AND Empresa = :Empresa"));
            del.bindDate(QStringLiteral(":Fecha_Proceso"), args.fecha);
            del.bind(QStringLiteral(":Empresa"), args.empresa);
            del.exec();
        }
    } catch (const core::DbError& error) {
        Inserta_Errores(QStringLiteral("BASE DE DATOS : "),
                        QStringLiteral("Error al Eliminar Registros en Tabla YQ_ANEXO4_TABLA3"));
        DM_Comun().ShowError(error);
        return true;
    }
    QString p445;
    DM_Comun().Busca_param_proceso(QStringLiteral("PROC-TSA"), QStringLiteral("DEFECTO445"), p445);
    Tbl_Tabla3.clear();
    QString sql = QStringLiteral("SELECT * FROM %1 A WHERE A.FECHA_PROCESO = :Fecha_Proceso")
                      .arg(args.fuentes.resumen());
    core::Params params;
    if (args.fuentes.cbr) {
        sql += args.fuentes.filtroProceso();
        params.append({QStringLiteral(":Proceso"), args.fuentes.proceso});
    }
    const ResultRows rows(sql + QStringLiteral(" ORDER BY TRAMO"), params,
                          {{QStringLiteral(":Fecha_Proceso"), args.fecha}});
    const bool conTasa = Tbl_Tabla3.fieldIndex(QStringLiteral("Tir Reinversion Periodo")) >= 0;
    std::optional<core::Query> ins;
    try {
        const RowProgress shown(progress, QStringLiteral("Generando Tabla 3 (Suficiencia de Activos): "));
        for (int r = 0; r < rows.count(); ++r) {
            shown(r + 1, rows.count());
            const double valores[] = {rows.number(r, u"TRAMO"),       rows.number(r, u"activo"),
                                      rows.number(r, u"pasivo"),      rows.number(r, u"diferencia"),
                                      rows.number(r, u"acumulado"),   rows.number(r, u"FLUJOS_DISPONIBLES"),
                                      rows.number(r, u"suficiencia"), rows.number(r, u"TIR")};
            Tbl_Tabla3.append();
            for (int f = 0; f < 8; ++f)
                Tbl_Tabla3.field(f).setValue(valores[f]);
            if (conTasa) {
                const bool primeraSinTasa = r == 0 && args.codigoElegido.trimmed() != p445.trimmed();
                Tbl_Tabla3.field(8).setValue(primeraSinTasa ? 0.0 : rows.number(r, u"tasa_reinversion"));
            }
            Tbl_Tabla3.post();
            if (!vistas)
                continue;
            if (!ins) {
                ins.emplace(db());
                ins->prepare(QStringLiteral(
                    "INSERT INTO YQ_ANEXO4_TABLA3 (Fecha_Proceso, Empresa, Periodo, Activos_Ajustados,"
                    " Pasivos_Ajustados, Diferencia, Acumulado, Flujos_Disponibles, Suficiencia_Insuf,"
                    " Tir_Reinversion) VALUES (:f, :e, :p, :a, :pa, :d, :ac, :fd, :s, :t)"));
            }
            ins->bindDate(QStringLiteral(":f"), args.fecha);
            ins->bind(QStringLiteral(":e"), args.empresa);
            const char* names[] = {":p", ":a", ":pa", ":d", ":ac", ":fd", ":s", ":t"};
            for (int f = 0; f < 8; ++f)
                ins->bind(QString::fromLatin1(names[f]), valores[f]);
            ins->exec();
        }
        if (copia)
            copia->commit();
    } catch (const core::DbError& error) {
        core::ui().error(QStringLiteral(" Tabla 3"),
                         QStringLiteral("Error al Insertar Registro en Tabla YQ_ANEXO4_TABLA3"));
        DM_Comun().ShowError(error);
        // The memory table then holds only the months before the error: nothing may be written from it.
        return true;
    }
    return false;
}

bool Anexo4Datos::tabla5(const Anexo4Args& args) {
    bool result = false;
    {
        core::Query q(db());
        q.exec(QStringLiteral("SELECT * FROM YQ_SYS_EST_CLA WHERE CODIGO_OBJETO = 'CLATSA'"));
        if (!q.next()) {
            core::ui().information(kCaption, QStringLiteral("Debe Ingresar Clasificacion (CLATSA)"));
            result = true;
        }
    }
    const Fuentes& f = args.fuentes;
    core::Params params;
    if (f.cbr)
        params.append({QStringLiteral(":Proceso"), f.proceso});
    const ResultRows::Days dia{{QStringLiteral(":Fecha_Proceso"), args.fecha}};
    QStringList partes;
    for (const char* origen : {"FLUJOS_RF", "FLUJOS_RV", "OTROS_ACT", "BRAIZ"})
        partes << QStringLiteral(
                      "SELECT DISTINCT a.INSTRUMENTO_ORIGEN FROM %1 a WHERE a.origen = '%2'"
                      " AND a.FECHA_PROCESO = :Fecha_Proceso%3 AND NOT EXISTS (SELECT b.Objeto FROM "
                      "YQ_SYS_CLASIF_OBJ b"
                      " WHERE b.CODIGO_CLASIF = 'CLATSA' AND b.objeto = 'INSTRUM' AND b.elemento = "
                      "a.instrumento_ORIGEN)")
                      .arg(f.detalle(), QLatin1String(origen), f.filtroProceso());
    const ResultRows sinClasificar(partes.join(QStringLiteral(" UNION ")), params, dia);
    for (int r = 0; r < sinClasificar.count(); ++r) {
        Inserta_Errores(kCaption, QStringLiteral("No existe Clasificación del Instrumento : ") +
                                      sinClasificar.text(r, 0));
        result = true;
    }

    Tbl_Tabla5.clear();
    core::Params conCarteras = params;
    conCarteras.append({QStringLiteral(":codigo_carteras"), f.codigoCarteras()});
    conCarteras.append({QStringLiteral(":parametro"), ddmmyyyy(args.fecha)});
    const QString prepagos = QStringLiteral(
        "CAST(SUM(a.MONTO_PREPAGO_GENERAL + a.MONTO_PREPAGO_PROMEMI + a.MONTO_PREPAGO_PROMPREPAG"
        " + a.MONTO_PREPAGO_SALINSOL) AS FLOAT)");
    const QString morosidad =
        QStringLiteral("CAST(SUM(a.Monto_Default_General + a.MONTO_MOROSIDAD) AS FLOAT)");
    const struct {
        const char* origen;
        bool carteras;
        bool ajustes;
        const char* ajustado;
    } partes5[] = {{"FLUJOS_RF", true, true, "CAST(SUM(a.flujo_ajustado + a.MONTO_PREPAGO) AS FLOAT)"},
                   {"FLUJOS_RV", true, true, "CAST(SUM(a.flujo_ajustado) AS FLOAT)"},
                   {"OTROS_ACT", false, true, "CAST(SUM(a.flujo_ajustado) AS FLOAT)"},
                   {"BRAIZ", false, false, "CAST(SUM(a.flujo_ajustado) AS FLOAT)"}};
    QStringList selects;
    for (const auto& p : partes5)
        selects
            << QStringLiteral(
                   "SELECT c.DESCRIPCION_NODO, a.Clasif_Riesgo, a.INSTRUMENTO, a.TRAMO, a.TIPO_INCORPORACION,"
                   " CAST(SUM(a.valor_flujo_original_mc) AS FLOAT) AS FLUJO_ORIGINAL, %1 AS "
                   "Monto_Ajuste_Default,"
                   " %2 AS Monto_Ajuste_Prepago, %3 AS Flujo_Ajustado"
                   " FROM %4 a, YQ_SYS_CLASIF_OBJ b, YQ_SYS_EST_CLA c WHERE b.CODIGO_CLASIF = 'CLATSA'"
                   " AND b.objeto = 'INSTRUM' AND b.elemento = a.instrumento_origen"
                   " AND c.CODIGO_OBJETO = b.CODIGO_CLASIF AND c.NODO = b.NODO AND a.origen = '%5'"
                   " AND a.FECHA_PROCESO = :Fecha_Proceso%6%7"
                   " GROUP BY c.DESCRIPCION_NODO, a.Clasif_Riesgo, a.INSTRUMENTO, a.TIPO_INCORPORACION, "
                   "a.TRAMO")
                   .arg(p.ajustes ? morosidad : QStringLiteral("0.0"),
                        p.ajustes ? prepagos : QStringLiteral("0.0"), QLatin1String(p.ajustado), f.detalle(),
                        QLatin1String(p.origen), f.filtroProceso(),
                        p.carteras ? QString(f.carterasDelRun())
                                         .replace(QStringLiteral("A.CARTERA"), QStringLiteral("a.CARTERA"))
                                   : QString());
    const ResultRows rows(
        selects.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 3, 5, 4"), conCarteras,
        dia);
    const RowProgress shown(progress,
                            QStringLiteral("Generando Tabla 5 (Activos de Flujos de Activos Incluidos en el Test ): "));
    for (int r = 0; r < rows.count(); ++r) {
        shown(r + 1, rows.count());
        Tbl_Tabla5.append();
        Tbl_Tabla5.setValue(QStringLiteral("Empresa"), args.empresa);
        Tbl_Tabla5.field(QStringLiteral("Periodo")).setValue(args.fecha);
        Tbl_Tabla5.setValue(QStringLiteral("codigo_grupo"), rows.text(r, 0));
        Tbl_Tabla5.setValue(QStringLiteral("clasif_riesgo"), rows.text(r, 1));
        Tbl_Tabla5.setValue(QStringLiteral("tipo_incorporacion"), rows.text(r, 4));
        Tbl_Tabla5.setValue(QStringLiteral("numero_mes"), rows.number(r, 3));
        Tbl_Tabla5.setValue(QStringLiteral("flujo_original"), rows.number(r, 5));
        Tbl_Tabla5.setValue(QStringLiteral("monto_ajuste_default"), rows.number(r, 6));
        Tbl_Tabla5.setValue(QStringLiteral("monto_ajuste_prepago"), rows.number(r, 7));
        Tbl_Tabla5.setValue(QStringLiteral("flujo_ajustado"), rows.number(r, 8));
        Tbl_Tabla5.post();
    }
    return result;
}

void Anexo4Datos::tabla7(const Anexo4Args& args) {
    Tbl_Tabla7.clear();
    QStringList excluidos =
        ResultRows(QStringLiteral(
                       "SELECT DISTINCT Codigo_Equiv FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SVS-1835'"
                       " AND Codigo_Objeto = 'INSTRUM' AND (Codigo_Equiv = 'CFIE' OR"
                       " Codigo_Equiv = 'CFICE' OR Codigo_Equiv = 'ETF' OR Codigo_Equiv = 'CFM')"),
                   {}, {})
            .column(0);
    excluidos << QStringLiteral("CFIE") << QStringLiteral("CFICE") << QStringLiteral("ETF")
              << QStringLiteral("CFM");
    const core::InList lista = core::makeInList(QStringLiteral("exc"), excluidos);
    core::Params params = lista.params;
    params.append({QStringLiteral(":Escenario"), args.escenarioAct});
    params.append({QStringLiteral(":Empresa"), args.empresa});
    QString sql =
        QStringLiteral(
            "SELECT DISTINCT A.FECHA_CIERRE, c.TRANSACCION_TXT AS TRANSACCION, A.FOLIO_INTERNO, A.ITEM_OMD,"
            " B.INSTRUMENTO, B.TIPO_INCORPORACION, B.IDENTIFICACION_PREPAGO, B.TASA_PREPAGO_PROMEDIO"
            " FROM YQ_SUP_TSA_INCLUYE a, %1 b, YQ_SUP_1835_B1 c WHERE a.FECHA_CIERRE = :Fecha_Proceso"
            " AND A.PROCESO = :Escenario AND A.EMPRESA = :Empresa AND C.FOLIO_INTERNO = A.FOLIO_INTERNO"
            " AND C.ITEM_OMD = A.ITEM_OMD AND C.TRANSACCION = A.TRANSACCION AND C.EMPRESA = A.EMPRESA"
            " AND C.FECHA_PROCESO = A.FECHA_CIERRE AND C.INSTRUMENTO_EQUIV NOT IN %2"
            " AND B.FOLIO_INTERNO = A.FOLIO_INTERNO AND B.ITEM_OMD = A.ITEM_OMD AND B.TRANSACCION = "
            "A.TRANSACCION"
            " AND B.EMPRESA = A.EMPRESA AND B.FECHA_PROCESO = A.FECHA_CIERRE")
            .arg(args.fuentes.incluidas(), lista.sql);
    if (args.fuentes.cbr) {
        sql += QStringLiteral(" AND b.Proceso = :Proceso");
        params.append({QStringLiteral(":Proceso"), args.fuentes.proceso});
    }
    const ResultRows rows(sql + QStringLiteral(" ORDER BY a.FOLIO_INTERNO, a.Item_Omd"), params,
                          {{QStringLiteral(":Fecha_Proceso"), args.fecha}});
    const RowProgress shown(progress, QStringLiteral("Generando Tabla 7 (Activos Incluidos en el Test ): "));
    for (int r = 0; r < rows.count(); ++r) {
        shown(r + 1, rows.count());
        Tbl_Tabla7.append();
        Tbl_Tabla7.field(QStringLiteral("Periodo")).setValue(rows.date(r, 0));
        Tbl_Tabla7.setValue(QStringLiteral("Codigo Operacion"), rows.text(r, 1));
        Tbl_Tabla7.setValue(QStringLiteral("Folio_Interno"), rows.text(r, 2));
        Tbl_Tabla7.setValue(QStringLiteral("Item"), rows.number(r, 3));
        Tbl_Tabla7.setValue(QStringLiteral("TIPO_INCORPORACION"), rows.text(r, 5));
        Tbl_Tabla7.setValue(QStringLiteral("IDENTIFICACION_PREPAGO"), rows.text(r, 6));
        Tbl_Tabla7.setValue(QStringLiteral("TASA_PREPAGO_PROMEDIO"), rows.number(r, 7));
        Tbl_Tabla7.post();
    }
}

}  // namespace tsa::annex4
