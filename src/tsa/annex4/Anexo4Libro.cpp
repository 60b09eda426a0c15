// unity-build: separate (its file-local names repeat those of a file beside it)
#include "tsa/annex4/Anexo4Libro.h"

#include "core/Ui.h"
#include "reports/export/RPreview.h"
#include "tsa/annex4/Anexo4Matrices.h"
#include "tsa/annex4/ResultRows.h"
#include "tsa/annex4/TablaClasificacionRiesgo.h"

namespace tsa::annex4 {

namespace {

const QString kCaption = QStringLiteral("Creación de tabla Temporal Anexo 4");

}  // namespace

Matrices& matrices() {
    static Matrices m;
    return m;
}

void Anexo4Libro::show(const QString& text) {
    if (progress)
        progress(text);
}

bool Anexo4Libro::leeColumnas(const QString& proceso, const QString& sinDefinicion) {
    show(QStringLiteral("Buscando Columnas de Activos... "));
    columnas.read(proceso);
    if (columnas.ok)
        return true;
    core::ui().information(kCaption, sinDefinicion);
    return false;
}

bool Anexo4Libro::escribeHoja(int item, const Anexo4Args& args, const QString& archivo) {
    try {
        switch (item) {
            case 0:
                return tabla1(true, args, archivo);
            case 1:
                return tabla1(false, args, archivo);
            case 2:
                RPreview().Genera_excel_dll_libro_hojas(
                    datos_.Tbl_Tabla2, QStringLiteral("Tabla 2: Flujos de Pasivos Netos de Ajustes"),
                    QStringLiteral("Tabla 2"), archivo);
                return true;
            case 3:
                RPreview().Genera_excel_dll_libro_hojas(datos_.Tbl_Tabla3,
                                                        QStringLiteral("Tabla 3: Suficiencia de Activos"),
                                                        QStringLiteral("Tabla 3"), archivo);
                return true;
            case 4:
                return tabla5_.Genera_Tabla_Clasificacion_Riesgo(args, archivo);
            case 5:
                return instrumentos(false, args, archivo);
            case 6:
                return instrumentos(true, args, archivo);
            case 7:
                RPreview().Genera_excel_dll_libro_hojas(
                    datos_.Tbl_Tabla7, QStringLiteral("Tabla 7: Activos Incluidos en el Test"),
                    QStringLiteral("Tabla 7"), archivo);
                return true;
            default:
                return false;
        }
    } catch (const ColumnError& error) {
        core::ui().error(kCaption, error.text);
        return false;
    }
}

bool Anexo4Libro::tabla1(bool netos, const Anexo4Args& args, const QString& archivo) {
    if (!leeColumnas(QStringLiteral("CIR-188"),
                     QStringLiteral("No existe definición de columnas para anexo 4 en YQ_SYS_PARAM_PROCESO")))
        return false;
    Tbl_Tabla1 = core::MemTable(QStringLiteral("Tbl_Tabla1"));
    for (int c = 1; c <= kColumns; ++c)
        if (columnas.hasTitle(c))
            Tbl_Tabla1.addField(columnas.titulos[c], core::FieldType::Float);
    Matrices& m = matrices();
    m.clearAmounts();
    show(QStringLiteral("Buscando Datos para Activos... "));

    const Fuentes& f = args.fuentes;
    const QString origenes = netos ? QStringLiteral("(a.origen = 'FLUJOS_RF' OR a.origen = 'PREPAGO')")
                                   : QStringLiteral("a.origen = 'FLUJOS_RF'");
    // Cast so that a driver typing the column by its first row never cuts the decimals of the next.
    const QString monto1 = netos ? QStringLiteral("CAST(SUM(a.FLUJO_AJUSTADO + a.monto_prepago) AS FLOAT)")
                                 : QStringLiteral("CAST(SUM(a.valor_flujo_original_mc) AS FLOAT)");
    const QString monto2 = netos ? QStringLiteral("CAST(SUM(a.FLUJO_AJUSTADO) AS FLOAT)")
                                 : QStringLiteral("CAST(SUM(a.valor_flujo_original_mc) AS FLOAT)");
    const QString filtro = QStringLiteral(" AND a.FECHA_PROCESO = :Fecha_Proceso") + f.filtroProceso();
    const QString sql =
        QStringLiteral(
            "SELECT a.INSTRUMENTO, a.TRAMO, %1 AS FLUJO_AJUSTADO FROM %2 A WHERE %3%4%5 GROUP BY "
            "a.INSTRUMENTO, a.TRAMO"
            " UNION SELECT a.INSTRUMENTO, a.TRAMO, %6 AS FLUJO_AJUSTADO FROM %2 A"
            " WHERE a.origen IN ('FLUJOS_RV', 'BRAIZ', 'OTROS_ACT')%4 GROUP BY a.INSTRUMENTO, a.TRAMO"
            " ORDER BY 1, 2")
            .arg(monto1, f.detalle(), origenes, filtro, f.carterasDelRun(), monto2);
    core::Params params{{QStringLiteral(":codigo_carteras"), f.codigoCarteras()},
                        {QStringLiteral(":parametro"), ddmmyyyy(args.fecha)}};
    if (f.cbr)
        params.append({QStringLiteral(":Proceso"), f.proceso});
    const ResultRows rows(sql, params, {{QStringLiteral(":Fecha_Proceso"), args.fecha}});
    const QString prefijo = netos ? QStringLiteral("Generando Tabla 1A (Activos Netos): ")
                                  : QStringLiteral("Generando Tabla 1B (Activos Brutos): ");
    const RowProgress shown(progress, prefijo);
    for (int r = 0; r < rows.count(); ++r) {
        shown(r + 1, rows.count());
        const int c = columnas.columnOf(rows.text(r, 0), kOtherColumn);
        const double tramo = rows.number(r, 1);
        const int b = static_cast<int>(tramo);
        // Months outside the layout's 1,500 are never shown.
        if (b < 0 || b > kMonths)
            continue;
        m.Matrix[b][1] = tramo;
        m.Matrix[b][c] += rows.number(r, 2);
    }

    const QString total = columnas.titulos[kTotalColumn];
    const bool conTotal = columnas.hasTitle(kTotalColumn);
    for (int b = 1; b <= kMonths; ++b) {
        if (m.Matrix[b][1] == 0)
            continue;
        Tbl_Tabla1.append();
        Tbl_Tabla1.setValue(columnas.titulos[1], m.Matrix[b][1]);
        for (int j = 2; j <= kColumns; ++j) {
            if (!columnas.hasTitle(j)) {
                if (netos && j < kTotalColumn) {
                    Tbl_Tabla1.cancel();
                    core::ui().information(
                        QStringLiteral("Tabla 1A (Activos Netos)"),
                        QStringLiteral("No existe definición de Titulo para columna ") + QString::number(j));
                    return false;
                }
                continue;
            }
            if (m.Matrix[b][j] == 0)
                continue;
            Tbl_Tabla1.setValue(columnas.titulos[j], m.Matrix[b][j]);
            // The total column adds the others, never itself.
            if (conTotal && j != kTotalColumn)
                Tbl_Tabla1.setValue(total, Tbl_Tabla1.field(total).asFloat() + m.Matrix[b][j]);
        }
        Tbl_Tabla1.post();
    }
    RPreview().Genera_excel_dll_libro_hojas(
        Tbl_Tabla1,
        netos ? QStringLiteral("Tabla 1A: Flujos de Activos Netos de Ajustes a considerar en Test de "
                               "Suficiencia de Activos (T.S.A.)")
              : QStringLiteral("Tabla 1B: Flujos de Activos Sin Castigos"),
        netos ? QStringLiteral("Tabla 1A") : QStringLiteral("Tabla 1B"), archivo);
    return true;
}

bool Anexo4Libro::instrumentos(bool tabla5, const Anexo4Args& args, const QString& archivo) {
    if (!leeColumnas(
            tabla5 ? QStringLiteral("CIR-188T5") : QStringLiteral("CIR-188"),
            tabla5 ? QStringLiteral(
                         "No existe definición de columnas para tabla 5 anexo 4 en YQ_SYS_PARAM_PROCESO")
                   : QStringLiteral("No existe definición de columnas para anexo 4 en YQ_SYS_PARAM_PROCESO")))
        return false;
    core::MemTable& tabla = tabla5 ? Tbl_Tabla1_14 : Tbl_Tabla1_1;
    tabla = core::MemTable(tabla5 ? QStringLiteral("Tbl_Tabla1_14") : QStringLiteral("Tbl_Tabla1_1"));
    int otros = 0;
    for (int c = 1; c <= kColumns; ++c) {
        if (!columnas.hasTitle(c))
            continue;
        const QString& t = columnas.titulos[c];
        if (tabla5 && t.startsWith(QStringLiteral("OTROS"), Qt::CaseInsensitive))
            otros = c;
        const bool fuera = c == 1 || (tabla5 ? t.startsWith(QStringLiteral("Total"), Qt::CaseInsensitive)
                                             : t == QStringLiteral("TOTAL FLUJOS (19)"));
        if (!fuera)
            tabla.addField(t, core::FieldType::String, 15);
    }
    Matrices& m = matrices();
    m.clearAmounts();
    m.clearInstruments();

    const Fuentes& f = args.fuentes;
    const QString filtro = QStringLiteral(" AND a.FECHA_PROCESO = :Fecha_Proceso") + f.filtroProceso();
    const QString sql =
        tabla5 ? QStringLiteral(
                     "SELECT DISTINCT a.instrumento FROM %1 A WHERE a.instrumento <> 'PASIVOS' AND a.origen "
                     "= 'FLUJOS_RF'%2%3"
                     " ORDER BY a.instrumento")
                     .arg(f.detalle(), filtro, f.carterasDelRun())
               : QStringLiteral(
                     "SELECT DISTINCT a.instrumento FROM %1 A WHERE a.instrumento <> 'PASIVOS'%2%3"
                     " UNION SELECT DISTINCT a.instrumento FROM %1 A WHERE a.origen IN ('FLUJOS_RV', "
                     "'BRAIZ', 'OTROS_ACT')%2"
                     " ORDER BY 1")
                     .arg(f.detalle(), filtro, f.carterasDelRun());
    core::Params params{{QStringLiteral(":codigo_carteras"), f.codigoCarteras()},
                        {QStringLiteral(":parametro"), ddmmyyyy(args.fecha)}};
    if (f.cbr)
        params.append({QStringLiteral(":Proceso"), f.proceso});
    const ResultRows rows(sql, params, {{QStringLiteral(":Fecha_Proceso"), args.fecha}});
    const RowProgress shown(progress, QStringLiteral("Generando Columnas: "));
    for (int r = 0; r < rows.count(); ++r) {
        shown(r + 1, rows.count());
        const QString instrumento = rows.text(r, 0);
        int c = columnas.columnOf(instrumento, tabla5 ? otros : kOtherColumn);
        if (c == 0) {
            core::ui().information(QStringLiteral("Creación de tabla Temporal T5 Anexo 4"),
                                   QStringLiteral("Error al Crear Tabla Temporal"));
            return false;
        }
        int fila = 1;
        while (fila <= kMonths && !m.Matrix_Instrumentos(fila, c).isEmpty())
            ++fila;
        if (fila > kMonths) {
            core::ui().information(kCaption, QStringLiteral("Error al Crear Tabla Temporal"));
            return false;
        }
        m.Matrix_Instrumentos(fila, c) = instrumento;
    }
    for (int fila = 1; fila <= kMonths; ++fila) {
        bool alguno = false;
        for (int c = 2; c <= kColumns && !alguno; ++c)
            alguno = !m.Matrix_Instrumentos(fila, c).isEmpty();
        if (!alguno)
            continue;
        tabla.append();
        for (int c = 2; c <= kColumns; ++c) {
            const QString& i = m.Matrix_Instrumentos(fila, c);
            // A column left out of the list (the total) has no field to take its instrument.
            if (!i.isEmpty() && columnas.hasTitle(c) && tabla.fieldIndex(columnas.titulos[c]) >= 0)
                tabla.setValue(columnas.titulos[c], i);
        }
        tabla.post();
    }
    RPreview().Genera_excel_dll_libro_hojas(
        tabla,
        tabla5 ? QStringLiteral("Instrumentos Utilizados para Tabla 5")
               : QStringLiteral("Instrumentos Utilizados para Tabla 1"),
        tabla5 ? QStringLiteral("Instrumentos en Tabla 5") : QStringLiteral("Instrumentos en Tabla 1"),
        archivo);
    return true;
}

}  // namespace tsa::annex4
