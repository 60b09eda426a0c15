// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/annex4/TablaClasificacionRiesgo.h"

#include <optional>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/DbError.h"
#include "core/db/InList.h"
#include "core/db/Query.h"
#include "core/db/TransactionGuard.h"
#include "reports/export/RPreview.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"
#include "session/fields/NumberText.h"
#include "tsa/annex4/Anexo4Matrices.h"
#include "tsa/annex4/ResultRows.h"

namespace tsa::annex4 {

namespace {

core::Database& db() {
    return dmBaseDatos().Conexion_BaseDatos;
}

const QString kProceso = QStringLiteral("CIR-188T5");
const QString kGrupoAjustes = QStringLiteral("CUADRO_09");
const QString kTotalSinAjustes = QStringLiteral("Total sin Ajustes (17)");
const QString kAjustes = QStringLiteral("Ajustes (18)");

// The columns of the copy, COD_INST1 to COD_INST14, by the titles of the sheet they take.
const char* const kColumnasCopia[] = {"BB (3)",
                                      "BE (4)",
                                      "BSec (5)",
                                      "BU (6)",
                                      "CFM (7)",
                                      "DPC (8)",
                                      "DPL (9)",
                                      "LH (10)",
                                      "MH (11)",
                                      "Estado (12)",
                                      "Extranj Deuda (13)",
                                      "BS RS (14)",
                                      "Arriendo (15)",
                                      "Otros Nac. y Ext. (16)"};
const QString kTotalCopia = QStringLiteral("Total (17)");

// The values of a parameter of the Table 5 process, in value order, as stored.
QStringList valores(const QString& parametro) {
    core::Query q(db());
    q.prepare(QStringLiteral(
        "SELECT DISTINCT VALOR AS CLASIF_RIESGO FROM YQ_SYS_PARAM_PROCESO WHERE PROCESO = :Proceso"
        " AND PARAMETRO = :Cuadro ORDER BY VALOR"));
    q.bind(QStringLiteral(":Proceso"), kProceso);
    q.bind(QStringLiteral(":Cuadro"), parametro);
    q.exec();
    QStringList out;
    while (q.next())
        out << q.asString(0);
    return out;
}

}  // namespace

// The copy of the date's sheets for the company's views: the old rows deleted and the new ones
// inserted in one transaction, kept only when every group was copied. The marks of the unrated
// flows go with it.
class CopiaTabla5 {
  public:
    CopiaTabla5(const Anexo4Args& args) : args_(args), guard_(db()), insert_(db()) {
        core::Query del(db());
        del.prepare(QStringLiteral(
            "DELETE FROM YQ_ANEXO4_TABLA5 WHERE Fecha_Proceso = :Fecha_Proceso AND Empresa = :Empresa"));
        del.bindDate(QStringLiteral(":Fecha_Proceso"), args.fecha);
        del.bind(QStringLiteral(":Empresa"), args.empresa);
        del.exec();
        QStringList columnas{QStringLiteral("Fecha_Proceso"), QStringLiteral("Empresa"),
                             QStringLiteral("PERIODO"), QStringLiteral("CLASIF_RIESGO")};
        for (int i = 1; i <= 14; ++i)
            columnas << QStringLiteral("COD_INST%1").arg(i);
        columnas << QStringLiteral("Total");
        QStringList valores;
        for (const QString& c : columnas)
            valores << QLatin1Char(':') + c;
        insert_.prepare(QStringLiteral("INSERT INTO YQ_ANEXO4_TABLA5 (%1) VALUES (%2)")
                            .arg(columnas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    }

    // The sheet's title that a column of the copy needs and the sheet lacks; empty when none.
    static QString tituloFaltante(const core::MemTable& tabla) {
        for (const char* t : kColumnasCopia)
            if (tabla.fieldIndex(QString::fromUtf8(t)) < 0)
                return QString::fromUtf8(t);
        return tabla.fieldIndex(kTotalCopia) < 0 ? kTotalCopia : QString();
    }

    void inserta(core::MemTable& tabla, const QString& periodo, const QString& clasificacion) {
        for (int r : tabla.rows()) {
            insert_.bindDate(QStringLiteral(":Fecha_Proceso"), args_.fecha);
            insert_.bind(QStringLiteral(":Empresa"), args_.empresa);
            insert_.bind(QStringLiteral(":PERIODO"), tabla.at(r, periodo).asFloat());
            insert_.bind(QStringLiteral(":CLASIF_RIESGO"), clasificacion);
            for (int i = 0; i < 14; ++i) {
                const auto celda = tabla.at(r, QString::fromUtf8(kColumnasCopia[i]));
                insert_.bind(
                    QStringLiteral(":COD_INST%1").arg(i + 1),
                    celda.isNull() ? QStringLiteral("") : session::fields::numberText(celda.asFloat()));
            }
            const auto total = tabla.at(r, kTotalCopia);
            insert_.bind(QStringLiteral(":Total"), total.isNull() ? QVariant() : QVariant(total.asFloat()));
            insert_.exec();
        }
    }

    void commit() { guard_.commit(); }

  private:
    const Anexo4Args& args_;
    core::TransactionGuard guard_;
    core::Query insert_;
};

void TablaClasificacionRiesgo::show(const QString& text) {
    if (progress)
        progress(text);
}

bool TablaClasificacionRiesgo::Genera_Tabla_Clasificacion_Riesgo(const Anexo4Args& args,
                                                                 const QString& archivo) {
    const bool vistas = DM_Comun().transaccion_implica(args.empresa, QStringLiteral("VISTAS"));
    std::optional<CopiaTabla5> copia;
    if (vistas) {
        try {
            copia.emplace(args);
        } catch (const core::DbError& error) {
            datos_.Inserta_Errores(QStringLiteral("BASE DE DATOS : "),
                                   QStringLiteral("Error al Eliminar Registros en Tabla YQ_ANEXO4_TABLA5"));
            DM_Comun().ShowError(error);
            return false;
        }
    }
    S_orig.fill(0);
    S_def.fill(0);

    show(QStringLiteral("Identificando sin clasificación de riesgo... "));
    {
        // Every process of the date is marked, whatever the mode.
        core::Query q(db());
        q.prepare(QStringLiteral("UPDATE %1 SET CLASIF_RIESGO = 'SINCLA' WHERE fecha_proceso = :fecha_proceso"
                                 " AND (CLASIF_RIESGO IS NULL OR CLASIF_RIESGO = '')")
                      .arg(args.fuentes.detalle()));
        q.bindDate(QStringLiteral(":fecha_proceso"), args.fecha);
        q.exec();
    }

    QStringList cuadros;
    {
        core::Query q(db());
        q.prepare(QStringLiteral(
            "SELECT DISTINCT PARAMETRO AS Cuadro FROM YQ_SYS_PARAM_PROCESO WHERE PROCESO = :Proceso"
            " AND PARAMETRO LIKE 'CUADRO%' ORDER BY PARAMETRO"));
        q.bind(QStringLiteral(":Proceso"), kProceso);
        q.exec();
        while (q.next())
            cuadros << q.asString(0);
    }
    if (cuadros.isEmpty()) {
        core::ui().information(
            QStringLiteral("Creación de tabla Temporal 5 (Anexo 4)"),
            QStringLiteral(
                "No existe definición de parametros para proceso: CIR-188T5 en YQ_SYS_PARAM_PROCESO"));
        return false;
    }
    std::vector<Hoja> hojas;
    bool completo = true;
    for (const QString& cuadro : cuadros) {
        if (grupo(cuadro, args, copia ? &*copia : nullptr, hojas) == Fin::Terminar) {
            completo = false;
            break;
        }
    }
    // The copy is settled before any sheet is written (the workbook's download record commits
    // whatever is open); a step that ended early leaves the date's copy as it was.
    if (completo && copia)
        copia->commit();
    copia.reset();
    for (Hoja& hoja : hojas) {
        RPreview().Genera_excel_dll_libro_hojas(hoja.tabla, hoja.titulo, hoja.nombre, archivo);
        DM_Comun().Delay(1000);
    }
    return !hojas.empty();
}

namespace {

QString tituloColumna(const ColumnDefinition& columnas, int c) {
    return columnas.titulos[c].trimmed();
}

}  // namespace

TablaClasificacionRiesgo::Fin TablaClasificacionRiesgo::grupo(const QString& cuadro, const Anexo4Args& args,
                                                              CopiaTabla5* copia, std::vector<Hoja>& hojas) {
    const QStringList clasificaciones = valores(cuadro);
    const QStringList etiquetas = valores(QLatin1Char('T') + cuadro);
    QStringList nombres;
    for (const QString& e : etiquetas)
        nombres << e.trimmed();
    const QString nombre = nombres.join(QLatin1Char('-')).trimmed();
    const QString clasificacion = etiquetas.isEmpty() ? QString() : etiquetas.last();

    show(QStringLiteral("Buscando Columnas de Activos... "));
    columnas.read(kProceso);
    if (!columnas.ok) {
        core::ui().information(
            QStringLiteral("Creación de tabla Temporal 5 Anexo 4"),
            QStringLiteral("No existe definición de columnas para anexo 4 Tabla 5 en YQ_SYS_PARAM_PROCESO"));
        return Fin::Terminar;
    }
    const Columnas g = preparaTabla(cuadro);
    acumulaFlujos(cuadro, clasificaciones, args, g);
    llenaTabla(g);
    if (copia && guardaCopia(*copia, clasificacion) == Fin::Terminar)
        return Fin::Terminar;
    hojas.push_back(
        {Tbl_Tabla1_15,
         QStringLiteral(
             "Tabla 5: Flujos de instrumentos incluidos en el Test segun Clasificación de Riesgo y Ajustes"
             " de Default General (") +
             nombre + QLatin1Char(')'),
         QStringLiteral("Tabla 5 ( ") + nombre + QLatin1Char(')')});
    return Fin::Seguir;
}

// The group's table: a column per titled column of the definition (the total and the "OTROS"
// column found by their titles) and, for the adjustments' group, the totals so far.
TablaClasificacionRiesgo::Columnas TablaClasificacionRiesgo::preparaTabla(const QString& cuadro) {
    Columnas g;
    Tbl_Tabla1_15 = core::MemTable(QStringLiteral("Tbl_Tabla1_15"));
    for (int c = 1; c <= kColumns; ++c) {
        if (!columnas.hasTitle(c) || Tbl_Tabla1_15.fieldIndex(tituloColumna(columnas, c)) >= 0)
            continue;
        Tbl_Tabla1_15.addField(tituloColumna(columnas, c), core::FieldType::Float);
        if (tituloColumna(columnas, c).startsWith(QStringLiteral("Total"), Qt::CaseInsensitive))
            g.total = c;
        if (tituloColumna(columnas, c).startsWith(QStringLiteral("OTROS"), Qt::CaseInsensitive))
            g.otros = c;
    }
    // The totals and adjustments of the groups so far go into two columns of their own after the
    // titled ones, whatever titles the definition has beside the total.
    g.conAjustes = cuadro.trimmed().compare(kGrupoAjustes, Qt::CaseInsensitive) == 0;
    if (g.conAjustes) {
        for (const QString& f : {kTotalSinAjustes, kAjustes})
            if (Tbl_Tabla1_15.fieldIndex(f) < 0)
                Tbl_Tabla1_15.addField(f, core::FieldType::Float);
    }
    return g;
}

// The group's flows by instrument column and month, added to the totals of every group so far.
void TablaClasificacionRiesgo::acumulaFlujos(const QString& cuadro, const QStringList& clasificaciones,
                                             const Anexo4Args& args, const Columnas& g) {
    Matrices& m = matrices();
    m.clearAmounts();
    show(QStringLiteral("Buscando Datos para Activos... "));
    const Fuentes& f = args.fuentes;
    // A group without classifications selects the empty one, which the marks above have removed.
    QStringList lista{QStringLiteral("")};
    if (!clasificaciones.isEmpty()) {
        lista.clear();
        for (const QString& c : clasificaciones)
            lista << c.trimmed();
    }
    const core::InList enLista = core::makeInList(QStringLiteral("clasif"), lista);
    const struct {
        const char* origen;
        bool carteras;
    } partes[] = {{"FLUJOS_RF", true}, {"FLUJOS_RV", true}, {"OTROS_ACT", false}, {"BRAIZ", false}};
    QStringList selects;
    for (const auto& [origen, carteras] : partes)
        selects
            << QStringLiteral(
                   "SELECT a.INSTRUMENTO, a.TRAMO, CAST(SUM(a.valor_flujo_original_mc) AS FLOAT) AS "
                   "FLUJO_ORIGINAL,"
                   " CAST(SUM(a.Monto_Default_General) AS FLOAT) AS Monto_Default_General FROM %1 A"
                   " WHERE a.FECHA_PROCESO = :Fecha_Proceso%2 AND a.origen = '%3' AND a.Clasif_Riesgo IN %4%5"
                   " GROUP BY a.INSTRUMENTO, a.TRAMO")
                   .arg(f.detalle(), f.filtroProceso(), QLatin1String(origen), enLista.sql,
                        carteras ? f.carterasDelRun() : QString());
    core::Params params = enLista.params;
    params.append({QStringLiteral(":codigo_carteras"), f.codigoCarteras()});
    params.append({QStringLiteral(":parametro"), ddmmyyyy(args.fecha)});
    if (f.cbr)
        params.append({QStringLiteral(":Proceso"), f.proceso});
    // Every part's rows count, even where two origins give the same sums.
    const ResultRows rows(selects.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2"),
                          params, {{QStringLiteral(":Fecha_Proceso"), args.fecha}});
    const QString prefijo = QStringLiteral("Generando Tabla 5 (") + cuadro.trimmed() + QStringLiteral("): ");
    const RowProgress shown(progress, prefijo);
    for (int r = 0; r < rows.count(); ++r) {
        shown(r + 1, rows.count());
        // Without an "OTROS" column an unlisted instrument lands in column 0, which is never shown.
        const int c = columnas.columnOf(rows.text(r, 0), g.otros);
        const double tramo = rows.number(r, 1);
        const int b = static_cast<int>(tramo);
        if (b < 0 || b > kMonths)
            continue;
        const double original = rows.number(r, 2), ajuste = rows.number(r, 3);
        m.Matrix[b][1] = tramo;
        m.Matrix[b][c] += original;
        S_orig[b] += original;
        if (ajuste > 0)
            S_def[b] += ajuste;
    }
}

void TablaClasificacionRiesgo::llenaTabla(const Columnas& g) {
    Matrices& m = matrices();
    for (int b = 1; b <= kMonths; ++b) {
        Tbl_Tabla1_15.append();
        const bool conFlujos = m.Matrix[b][1] != 0;
        Tbl_Tabla1_15.setValue(tituloColumna(columnas, 1), conFlujos ? m.Matrix[b][1] : double(b));
        for (int j = 2; conFlujos && j <= kColumns; ++j) {
            if (!columnas.hasTitle(j) || m.Matrix[b][j] == 0)
                continue;
            Tbl_Tabla1_15.setValue(tituloColumna(columnas, j), m.Matrix[b][j]);
            // The total column adds the others, never itself.
            if (g.total != 0 && j != g.total)
                Tbl_Tabla1_15.setValue(
                    tituloColumna(columnas, g.total),
                    Tbl_Tabla1_15.field(tituloColumna(columnas, g.total)).asFloat() + m.Matrix[b][j]);
        }
        if (g.conAjustes && S_orig[b] != 0) {
            Tbl_Tabla1_15.setValue(kTotalSinAjustes,
                                   Tbl_Tabla1_15.field(kTotalSinAjustes).asFloat() + S_orig[b]);
            Tbl_Tabla1_15.setValue(kAjustes, Tbl_Tabla1_15.field(kAjustes).asFloat() + S_def[b]);
        }
        Tbl_Tabla1_15.post();
    }
}

// The group's rows of the date's copy; a title the copy lacks or a failed insert ends the step.
TablaClasificacionRiesgo::Fin TablaClasificacionRiesgo::guardaCopia(CopiaTabla5& copia,
                                                                    const QString& clasificacion) {
    const QString faltante = CopiaTabla5::tituloFaltante(Tbl_Tabla1_15);
    if (!faltante.isEmpty()) {
        core::ui().error(
            QStringLiteral("Tabla 5"),
            QStringLiteral("No existe la columna \"%1\" en la definición de columnas de CIR-188T5")
                .arg(faltante));
        return Fin::Terminar;
    }
    try {
        copia.inserta(Tbl_Tabla1_15, tituloColumna(columnas, 1), clasificacion);
    } catch (const core::DbError& error) {
        core::ui().error(QStringLiteral("Tabla 5"),
                         QStringLiteral("Error al Insertar Registro en Tabla YQ_ANEXO4_TABLA5"));
        DM_Comun().ShowError(error);
        return Fin::Terminar;
    }
    return Fin::Seguir;
}

}  // namespace tsa::annex4
