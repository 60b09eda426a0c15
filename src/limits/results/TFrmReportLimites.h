#pragma once
// The printed reports of the stored limit results: each form holds one report over the rows it is
// given, on letter paper, under the company heading and the title its caller sets. Group footers
// that are no plain sums (a group's largest percentage, its last maximum, the margin left) are
// lines of their own, worked out here from the rows.

#include <QAbstractItemModel>

#include "core/db/MemTable.h"
#include "reports/preview/Report.h"

namespace limits {

class LimitReportForm {
  public:
    virtual ~LimitReportForm() = default;
    reports::Report ReportLimites;

  protected:
    explicit LimitReportForm(bool landscape);
};

// "Detallado": the viewer's upper list as shown, by limit type.
class TFrmReportLimites : public LimitReportForm {
  public:
    TFrmReportLimites();
    // The upper list's rows in its order; its columns are found by field name (the header's
    // Qt::UserRole, else its edit or display text), Margen worked out when the list has none.
    void setRows(const QAbstractItemModel& upperList);
};

// "Por Tipo de Inversión" over the investment-type table, by class of investment.
class TFrmReportLimitesGrupo : public LimitReportForm {
  public:
    TFrmReportLimitesGrupo();
    void setRows(const core::MemTable& T_DatosGrupo);
};

// "Grupo Empresariales" over the business-group selection, with a "Total Grupo" line per group.
class TFrmReportPorGrupo : public LimitReportForm {
  public:
    TFrmReportPorGrupo();
    void setRows(const core::MemTable& grupos);
};

// "Emisor - Instrumento (CONJUNTO)", with a "Total :" line per parent and percentage.
class TFrmReportPorEmisorInstrumento : public LimitReportForm {
  public:
    TFrmReportPorEmisorInstrumento();
    void setRows(const core::MemTable& conjunto);
};

// "Emisor - Instrumento (EMISION/ Nominales)", with a "Total Limite :" per issuer.
class TFrmReportPorEmisorInstrumentoSeries : public LimitReportForm {
  public:
    TFrmReportPorEmisorInstrumentoSeries();
    void setRows(const core::MemTable& series);
};

}  // namespace limits
