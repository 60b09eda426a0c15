#include "limits/results/LimitResultReports.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QWidget>

#include "core/DateTime.h"
#include "core/Ui.h"
#include "core/db/DbError.h"
#include "limits/results/LimitReportInvestmentTypes.h"
#include "limits/results/LimitReportSelections.h"
#include "limits/results/TFrmReportLimites.h"
#include "reports/export/GeneratedFiles.h"
#include "reports/export/RPreview.h"
#include "reports/preview/TFrmRPreview.h"
#include "session/DM_Comun.h"

namespace limits {

namespace {

using core::FieldType;

// The copy of the detailed selection the workbook and the preview's Excel button take, with the
// labels its grid shows.
void defineDetailCopy(core::MemTable& t, reports::FieldDisplay& display) {
    const struct {
        const char* name;
        FieldType type;
        int size;
        const char* label;
    } fields[] = {
        {"CODIGO_LIMITE", FieldType::String, 30, "Código~Límite"},
        {"TIPO_LIMITE", FieldType::String, 10, "Tipo~Limite"},
        {"EMISOR", FieldType::String, 10, nullptr},
        {"INSTRUMENTO", FieldType::String, 10, nullptr},
        {"NEMOTECNICO", FieldType::String, 30, nullptr},
        {"DESC_DETAIL", FieldType::String, 120, "Grupo~Emisor"},
        {"MATRIZ", FieldType::String, 10, "Matriz~Holding"},
        {"PORCENTAJE_MIN", FieldType::Float, 0, "% Límite~Minimo"},
        {"PORCENTAJE", FieldType::Float, 0, "% Límite~Maximo"},
        {"VALOR_PTE_CARTERA", FieldType::Float, 0, "Valor Cartera/~NominalesVigentes"},
        {"MINIMO_PERMITIDO", FieldType::Float, 0, "Minimo~Permitido"},
        {"MAXIMO_PERMITIDO", FieldType::Float, 0, "Maximo~Permitido"},
        {"MARGEN", FieldType::Float, 0, "Margen~Por Invertir"},
        {"SERIES_INSCRITAS", FieldType::String, 60, "Series Inscritas por Emisor"},
        {"GRUPO_EMISOR", FieldType::String, 10, nullptr},
        {"MONEDA_INSTRUM", FieldType::String, 15, "Moneda"},
        {"EMPRESA", FieldType::String, 10, nullptr},
        {"CARTERA", FieldType::String, 10, nullptr},
        {"FECHA_PROCESO", FieldType::Date, 0, nullptr},
        {"PROCESO", FieldType::String, 10, nullptr},
        {"CREDENCIAL_DEUDOR", FieldType::String, 20, nullptr},
        {"NOMBRE_DEUDOR", FieldType::String, 60, nullptr},
        {"ID_CREDITO", FieldType::String, 30, nullptr},
    };
    t.setName(QStringLiteral("FDMemTable1"));
    for (const auto& f : fields) {
        t.addField(QLatin1String(f.name), f.type, f.size);
        if (f.label) display.setLabel(QLatin1String(f.name), QString::fromUtf8(f.label));
    }
    display.setVisible(QStringLiteral("GRUPO_EMISOR"), false);
}

// Every row of 'from' into 'to', fields matched by name.
void copyByName(const core::MemTable& from, core::MemTable& to) {
    to.clear();
    QList<QPair<int, int>> pairs;
    for (int f = 0; f < to.fieldCount(); ++f) {
        const int s = from.fieldIndex(to.fieldName(f));
        if (s >= 0) pairs.append({s, f});
    }
    for (int r : from.rows()) {
        to.append();
        for (const auto& [s, f] : pairs) {
            if (!from.at(r, s).isNull()) to.field(f).setValue(from.at(r, s).value());
        }
        to.post();
    }
    to.first();
}

// Detaches the viewer's grids while the detailed report walks its upper list, and attaches them
// again however the report ends.
class UpperListWalk {
  public:
    explicit UpperListWalk(const ViewerHooks& hooks) : hooks_(hooks) {
        if (hooks_.beginWalk) hooks_.beginWalk();
    }
    ~UpperListWalk() {
        if (hooks_.endWalk) hooks_.endWalk();
    }
    UpperListWalk(const UpperListWalk&) = delete;
    UpperListWalk& operator=(const UpperListWalk&) = delete;

  private:
    const ViewerHooks& hooks_;
};

class Outputs {
  public:
    Outputs(QWidget* viewer, const ResultsContext& ctx, const ReportChoice& choice, const ViewerHooks& hooks)
        : viewer_(viewer), ctx_(ctx), choice_(choice), hooks_(hooks) {}

    void run() {
        if (ctx_.consolida) lists_ = consolidatedLists(ctx_);
        if (choice_.unSoloLibro)
            book_ = reports::timedWorkbookPath(QStringLiteral("LMTS"), reports::workbookExtension());
        heading_ = reports::ReportHeading::ofUserCompany();
        const QString fecha = core::DateToStr(ctx_.fechaProceso);
        const QString cartera = QStringLiteral(" AL ") + fecha + QStringLiteral(" CARTERA ") + ctx_.cartera;
        const QString titulo = QStringLiteral("LIMITES DE INVERSION") + cartera;
        const QString conjunto = QStringLiteral("LIMITES DE INVERSION( CONJUNTO )") + cartera;
        const QString emision = QStringLiteral("LIMITES DE INVERSION (EMISION)") + cartera;

        if (choice_.detallado) detailed(titulo);
        if (choice_.porTipoInversion) investmentTypes(titulo);
        if (choice_.gruposEmpresariales) {
            const bool bSBS = DM_Comun().transaccion_implica(QStringLiteral("LIMITES"), QStringLiteral("SBS"));
            summary<TFrmReportPorGrupo>(businessGroupSelection(ctx_, lists_, bSBS),
                                        QStringLiteral("LIMITES DE INVERSION EMPRESARIAL"), titulo);
        }
        if (choice_.conjunto)
            summary<TFrmReportPorEmisorInstrumento>(parentAffiliateSelection(ctx_, lists_),
                                                    QStringLiteral("LIMITES DE INVERSION( CONJUNTO )"), conjunto);
        if (choice_.emisionValorPresente) {
            reports::ExportQuery q = exportQuery(issueValuedSelection(ctx_, lists_));
            ownWorkbook([&] { RPreview().Genera_Excel_Qry(q, emision); });
        }
        if (choice_.emisionNominales)
            summary<TFrmReportPorEmisorInstrumentoSeries>(
                issueNominalSelection(ctx_, lists_), QStringLiteral("LIMITES DE INVERSION (EMISION NOMINALES)"), emision);
        if (choice_.todoDetalle) {
            const QString t = QStringLiteral("DETALLE DE TODOS LOS LIMITES AL ") + fecha;
            reports::ExportQuery q = exportQuery(allDetailSelection(ctx_));
            workbook(q, t, t);
        }
        if (choice_.soloExcesos) {
            const QString t = QStringLiteral("DETALLE DE TODOS LOS LIMITES CON EXCESOS AL ") + fecha;
            reports::ExportQuery q = exportQuery(excessSelection(ctx_, choice_.valorizados));
            workbook(q, t, t);
        }
        // Output 5 alone leaves the book without a sheet, so there is no file to open.
        if (choice_.unSoloLibro && QFileInfo::exists(book_)) reports::OpenGeneratedFile(book_);
    }

  private:
    static reports::ExportQuery exportQuery(const ReportSelection& s) {
        return reports::OpenExportQuery(s.sql, s.params, resultColumnTypes());
    }

    // A workbook of its own is named after its title's start and the server's clock, and the
    // titles here share their start: one made within the same tick of that clock as the one before
    // would take its name and replace it, so each waits for the clock to move on.
    template <class Write>
    void ownWorkbook(Write&& write) {
        if (lastOwnWorkbook_ != 0) {
            QElapsedTimer waited;
            waited.start();
            while (DM_Comun().fecha_hora_Servidor() == lastOwnWorkbook_ && waited.elapsed() < kClockWaitMs)
                QThread::msleep(10);
        }
        write();
        lastOwnWorkbook_ = DM_Comun().fecha_hora_Servidor();
    }

    // Into the single workbook as a sheet, else a workbook of its own.
    void workbook(reports::ExportQuery& q, const QString& sheet, const QString& own) {
        if (choice_.unSoloLibro)
            RPreview().Genera_excel_dll_libro_hojas(q, sheet, false, book_);
        else
            ownWorkbook([&] { RPreview().Genera_excel_dll(q, own, true); });
    }
    void workbook(core::MemTable& t, const reports::FieldDisplay& display, const QString& sheet, const QString& own) {
        if (choice_.unSoloLibro)
            RPreview().Genera_excel_dll_libro_hojas(t, sheet, false, book_, display);
        else
            ownWorkbook([&] { RPreview().Genera_excel_dll(t, own, true, display); });
    }

    bool printing() const { return !choice_.soloExcel; }

    void show(LimitReportForm& form, TFrmRPreview& preview, const QString& title) {
        form.ReportLimites.heading = heading_;
        form.ReportLimites.title = title;
        form.ReportLimites.name = title;
        form.ReportLimites.printDialog = true;
        preview.ShowReport(form.ReportLimites);
    }

    void detailed(const QString& titulo) {
        core::MemTable copy;
        reports::FieldDisplay display;
        defineDetailCopy(copy, display);
        copyByName(selectRows(detailedSelection(ctx_, choice_.valorizados)), copy);
        workbook(copy, display, QStringLiteral("LIMITES DE INVERSION DETALLADO"), titulo);
        if (!printing()) return;
        TFrmRPreview preview(viewer_);
        preview.Table_Excel.copyFrom(copy);
        preview.Table_ExcelDisplay = display;
        preview.Table_Qry = 1;
        TFrmReportLimites form;
        UpperListWalk walk(hooks_);
        if (hooks_.upperList) form.setRows(*hooks_.upperList);
        show(form, preview, titulo);
    }

    void investmentTypes(const QString& titulo) {
        core::MemTable T_DatosGrupo;
        defineInvestmentTypes(T_DatosGrupo);
        fillInvestmentTypes(T_DatosGrupo, readInvestmentGroups(ctx_, lists_));
        workbook(T_DatosGrupo, {}, QStringLiteral("LIMITES DE INVERSION TIPO INV."), titulo);
        if (!printing()) return;
        TFrmRPreview preview(viewer_);
        preview.Table_Excel.copyFrom(T_DatosGrupo);
        preview.Table_Qry = 1;
        TFrmReportLimitesGrupo form;
        form.setRows(T_DatosGrupo);
        show(form, preview, titulo);
    }

    template <class Form>
    void summary(const ReportSelection& selection, const QString& sheet, const QString& titulo) {
        reports::ExportQuery q = exportQuery(selection);
        workbook(q, sheet, titulo);
        if (!printing()) return;
        TFrmRPreview preview(viewer_);
        preview.Qry_excel = exportQuery(selection);
        preview.Table_Qry = 2;
        Form form;
        form.setRows(selectRows(selection));
        show(form, preview, titulo);
    }

    QWidget* viewer_;
    const ResultsContext& ctx_;
    const ReportChoice& choice_;
    const ViewerHooks& hooks_;
    ConsolidatedLists lists_;
    QString book_;
    reports::ReportHeading heading_;
    TDateTime lastOwnWorkbook_ = 0;
    static constexpr qint64 kClockWaitMs = 1500;  // a clock of whole seconds moves on within it
};

}  // namespace

bool produceReports(QWidget* viewer, const ResultsContext& ctx, const ReportChoice& choice, const ViewerHooks& hooks) {
    try {
        Outputs(viewer, ctx, choice, hooks).run();
        return true;
    } catch (const core::DbError& e) {
        DM_Comun().ShowError(e);
    } catch (const std::exception& e) {
        core::ui().error(viewer ? viewer->windowTitle() : QStringLiteral("Reportes"), QString::fromStdString(e.what()));
    }
    return false;
}

}  // namespace limits
