#include "ifrs_notes/MesesEnMora.h"

#include "core/db/InList.h"
#include "core/db/Query.h"
#include "ifrs_notes/NotePositions.h"
#include "ifrs_notes/NoteWorkbook.h"
#include "session/DM_Comun.h"
#include "session/dmBaseDatos.h"

namespace ifrs_notes {

namespace {

class ArrearsPlacement : public PositionPlacement {
  public:
    ArrearsPlacement(const NoteRun& run, const QString& reportName)
        : PositionPlacement(run, QStringLiteral(" ")), reportName_(reportName) {}

    void age();
    void place();

  private:
    QString reportName_;
};

void ArrearsPlacement::age() {
    preparedQuery(QStringLiteral("DELETE FROM YQ_TMP_MESES_EN_MORA")).exec();
    core::Query read = preparedQuery(
        QStringLiteral("SELECT Tramo, Meses_desde, Meses_hasta FROM YQ_SUP_TRAMOS_DEUDA ORDER BY Tramo"));
    read.exec();
    std::vector<std::array<int, 3>> brackets;
    while (read.next())
        brackets.push_back({int(read.asDouble(0)), int(read.asDouble(1)), int(read.asDouble(2))});
    for (const AgeingWindow& w : ageingWindows(run_.closing, brackets)) {
        core::Query ins = preparedQuery(
            QStringLiteral(
                "INSERT INTO YQ_TMP_MESES_EN_MORA (Tramo, Meses_Desde, Meses_Hasta, Emisor, Instrumento, "
                "Serie,"
                " Monto_Impago, Transaccion, Folio_interno, Item_omd) SELECT :tramo, :mdesde, :mhasta,"
                " c.Codigo_Identidad, c.Codigo_Instrumento, c.Serie, SUM(a.Monto_MC_Movimiento),"
                " a.Transaccion_Omd, a.Folio_Interno_Omd, a.Item_Omd FROM YQ_TES_EGRING a, YQ_FIN_NEM_RFIJA c"
                " WHERE ") +
            (w.open ? QStringLiteral("a.Fecha_Mov <= :fin")
                    : QStringLiteral("a.Fecha_Mov BETWEEN :ini AND :fin")) +
            QStringLiteral(" AND a.Transaccion = 'VCTO' AND a.Cartera IN ") + carteras_.sql +
            QStringLiteral(
                " AND a.Empresa = :empresa AND (a.Fecha_Pago IS NULL OR a.Fecha_Pago = :nula OR a.Fecha_Pago "
                ">"
                " :cierre) AND NOT EXISTS (SELECT 1 FROM YQ_CTR_ANULACION n WHERE n.Folio = "
                "a.Folio_Interno_Omd"
                " AND n.Transaccion = a.Transaccion_Omd AND n.Empresa = a.Empresa) AND NOT EXISTS (SELECT 1"
                " FROM YQ_RES_PROV_IMPAIRMENT p WHERE p.Fecha_Desde <= :cierre2 AND (p.Fecha_Hasta >= "
                ":cierre3"
                " OR p.Fecha_Hasta IS NULL) AND p.Folio_Interno = a.Folio_Interno_Omd AND p.Item_Omd = "
                "a.Item_Omd"
                " AND p.Transaccion = a.Transaccion_Omd AND p.Empresa = a.Empresa)"
                " AND c.Codigo_Nemotecnico = a.Nemotecnico GROUP BY c.Codigo_Identidad, c.Codigo_Instrumento,"
                " c.Serie, a.Transaccion_Omd, a.Folio_Interno_Omd, a.Item_Omd"));
        ins.bind(QStringLiteral(":tramo"), w.tramo);
        ins.bind(QStringLiteral(":mdesde"), w.mesesDesde);
        ins.bind(QStringLiteral(":mhasta"), w.mesesHasta);
        if (!w.open)
            ins.bindDate(QStringLiteral(":ini"), w.desde + 1);
        ins.bindDate(QStringLiteral(":fin"), w.hasta);
        bindPortfolios(ins);
        ins.bind(QStringLiteral(":empresa"), run_.company);
        ins.bindDate(QStringLiteral(":nula"), 0);
        ins.bindDate(QStringLiteral(":cierre"), run_.closing);
        ins.bindDate(QStringLiteral(":cierre2"), run_.closing);
        ins.bindDate(QStringLiteral(":cierre3"), run_.closing);
        ins.exec();
    }
}

void ArrearsPlacement::place() {
    identidades_.Carga_Tipo_Emisor_Mem(run_.closing);
    core::Query rows = preparedQuery(
        QStringLiteral("SELECT Tramo, Meses_Desde, Meses_Hasta, Emisor, Instrumento, Serie, Monto_Impago,"
                       " Transaccion, Folio_interno, Item_omd FROM YQ_TMP_MESES_EN_MORA"));
    rows.exec();
    core::Query ins = preparedQuery(QStringLiteral(
        "INSERT INTO YQ_IFRS_MESES_EN_MORA (Fecha_cierre, Empresa, Instrumento, Instrumento_equiv, Cartera,"
        " Transaccion, Folio_Interno, Item_omd, Emisor, Serie, Motivo, Codigo_Clasif, Nodo, Meses_Desde,"
        " Meses_Hasta, Monto_Impago) VALUES (:fecha, :empresa, :instrumento, :equiv, ' ', :transaccion, "
        ":folio,"
        " :item, :emisor, :serie, ' ', :clasif, :nodo, :mdesde, :mhasta, :monto)"));
    int done = 0;
    while (rows.next()) {
        if (cancelled())
            return;
        done = done >= 1000 ? 0 : done + 1;
        run_.progress->setRecord(done);
        const QString instrumento = rows.asString(QStringLiteral("Instrumento")).trimmed();
        const QString emisor = rows.asString(QStringLiteral("Emisor")).trimmed();
        const QString serie = rows.asString(QStringLiteral("Serie")).trimmed();
        run_.progress->setText(QStringLiteral("Obteniendo Datos RF, Instrumento ") + instrumento);
        const QString tipo = tipoEmisor(emisor);
        const QString equiv = equivalente(instrumento, tipo.isEmpty() ? QStringLiteral(" ") : tipo,
                                          paisEmisor(emisor), emisor, serie)
                                  .trimmed();
        double nodoClasif = 0;
        if (!nodo(QStringLiteral("INSTRUM"), run_.classification, equiv, nodoClasif)) {
            errorOncePerInstrument(instrumento, QStringLiteral("Generación de Archivo Excel ") + reportName_,
                                   QStringLiteral("Instrumento SVS ") + equiv +
                                       QStringLiteral(" no esta clasificado (") + run_.classification +
                                       QStringLiteral("), en equivalencia"));
            continue;
        }
        ins.bindDate(QStringLiteral(":fecha"), run_.closing);
        ins.bind(QStringLiteral(":empresa"), run_.company.trimmed());
        ins.bind(QStringLiteral(":instrumento"), instrumento);
        ins.bind(QStringLiteral(":equiv"), equiv);
        ins.bind(QStringLiteral(":transaccion"), rows.asString(QStringLiteral("Transaccion")).trimmed());
        ins.bind(QStringLiteral(":folio"), rows.asString(QStringLiteral("Folio_interno")).trimmed());
        ins.bind(QStringLiteral(":item"), rows.asDouble(QStringLiteral("Item_omd")));
        ins.bind(QStringLiteral(":emisor"), emisor);
        ins.bind(QStringLiteral(":serie"), serie);
        ins.bind(QStringLiteral(":clasif"), run_.classification.trimmed());
        ins.bind(QStringLiteral(":nodo"), nodoClasif);
        ins.bind(QStringLiteral(":mdesde"), rows.asDouble(QStringLiteral("Meses_Desde")));
        ins.bind(QStringLiteral(":mhasta"), rows.asDouble(QStringLiteral("Meses_Hasta")));
        ins.bind(QStringLiteral(":monto"), rows.asDouble(QStringLiteral("Monto_Impago")));
        ins.exec();
    }
}

}  // namespace

std::vector<AgeingWindow> ageingWindows(TDateTime closing, const std::vector<std::array<int, 3>>& brackets) {
    std::vector<AgeingWindow> windows;
    TDateTime end = closing;
    TDateTime start = 0;
    for (const auto& [tramo, desde, hasta] : brackets) {
        AgeingWindow w{tramo, desde, hasta, 0, end, false};
        const int width = hasta - desde;
        if (width >= 0 && width <= 12) {
            int y = 0, m = 0, d = 0;
            core::DecodeDate(end, y, m, d);
            m -= width;
            if (m <= 0) {
                m += 12;
                --y;
            }
            start = core::EncodeDate(y, m, DM_Comun().ultimo_dia_mes(m, y));
        } else {
            w.open = true;
        }
        w.desde = start;
        windows.push_back(w);
        end = start;
    }
    return windows;
}

void deleteMesesEnMoraRows(const NoteRun& run) {
    core::Query q = preparedQuery(QStringLiteral(
        "DELETE FROM YQ_IFRS_MESES_EN_MORA WHERE Fecha_cierre = :fecha AND Empresa = :empresa"));
    q.bindDate(QStringLiteral(":fecha"), run.closing);
    q.bind(QStringLiteral(":empresa"), run.company);
    q.exec();
}

void Valida_Instrum_IFRS_Amortizado(const NoteRun& run, const QString& reportName) {
    ArrearsPlacement placement(run, reportName);
    placement.age();
    placement.place();
}

bool writeMesesEnMoraWorkbook(const QString& path, const NoteRun& run, const QString& dateText,
                              const std::vector<NoteLine>& lines, bool& found, QString* error) {
    const int levels = std::max(1, titleLevels(lines));
    core::Query total = preparedQuery(
        QStringLiteral("SELECT SUM(Monto_Impago) FROM YQ_IFRS_MESES_EN_MORA WHERE Fecha_cierre = :fecha AND"
                       " Empresa = :empresa AND Codigo_Clasif = :clasif AND Nodo = :nodo"));
    core::Query groups =
        preparedQuery(QStringLiteral("SELECT Meses_Desde, Meses_Hasta, SUM(Monto_Impago) FROM "
                                     "YQ_IFRS_MESES_EN_MORA WHERE Fecha_cierre = :fecha"
                                     " AND Empresa = :empresa AND Codigo_Clasif = :clasif AND Nodo = :nodo "
                                     "GROUP BY Meses_Desde, Meses_Hasta"
                                     " ORDER BY Meses_Desde, Meses_Hasta"));
    const auto bindNode = [&run](core::Query& q, double node) {
        q.bindDate(QStringLiteral(":fecha"), run.closing);
        q.bind(QStringLiteral(":empresa"), run.company);
        q.bind(QStringLiteral(":clasif"), run.classification);
        q.bind(QStringLiteral(":nodo"), node);
        q.exec();
    };
    found = false;
    return writeNoteSheet(
        path,
        [&](NoteSheet& sheet) {
            sheet.row();
            sheet.heading(levels + 3, QStringLiteral("MESES EN MORA  AL ") + dateText);
            sheet.row();
            sheet.heading(levels, QStringLiteral(" "));
            for (const char* heading : {"Meses Desde", "Meses Hasta", "Monto Impago"})
                sheet.heading(1, QString::fromLatin1(heading));
            for (const NoteLine& l : lines) {
                sheet.row();
                if (l.level > 1)
                    sheet.heading(l.level - 1, QStringLiteral(" "));
                sheet.title(l.title, l.level < levels ? levels - l.level + 1 : 1);
                found = true;
                run.progress->setRecord(0);
                bindNode(total, l.node);
                const double sum = total.next() ? total.asDouble(0) : 0;
                total.finish();
                if (sum == 0) {
                    for (int c = 0; c < 3; ++c)
                        sheet.empty();
                    continue;
                }
                bindNode(groups, l.node);
                bool first = true;
                while (groups.next()) {
                    if (!first) {
                        sheet.row();
                        sheet.heading(levels, QStringLiteral(" "));
                    }
                    first = false;
                    for (int c = 0; c < 3; ++c)
                        sheet.value(groups.asDouble(c));
                }
                groups.finish();
            }
        },
        error);
}

}  // namespace ifrs_notes
