#include "limits/results/TFrmReportLimites.h"

#include <QPageSize>
#include <algorithm>
#include <utility>
#include <vector>

#include "limits/results/LimitReportInvestmentTypes.h"

namespace limits {

namespace {

using core::FieldType;
using reports::ColumnFormat;

// The rows a report prints, built line by line in field order.
class Lines {
  public:
    explicit Lines(std::initializer_list<std::pair<const char*, FieldType>> fields) {
        for (const auto& [name, type] : fields) table.addField(QLatin1String(name), type);
    }
    void add(std::initializer_list<QVariant> values) {
        table.append();
        int f = 0;
        for (const QVariant& v : values) {
            if (v.isValid()) table.field(f).setValue(v);
            ++f;
        }
        table.post();
    }
    core::MemTable table;
};

QVariant cell(const core::MemTable& t, int row, const char* field) {
    const core::ConstFieldRef f = t.at(row, QLatin1String(field));
    return f.isNull() ? QVariant() : f.value();
}

double number(const core::MemTable& t, int row, const char* field) {
    return t.at(row, QLatin1String(field)).asFloat();
}

QString text(const core::MemTable& t, int row, const char* field) {
    return t.at(row, QLatin1String(field)).asString();
}

QString percent(double value, int decimals) {
    reports::ReportColumn column;
    column.format = ColumnFormat::Number;
    column.decimals = decimals;
    return column.text(value) + QLatin1Char('%');
}

// The limit's maximum and the margin it leaves, the last columns of the summaries.
void addLimitColumns(reports::Report& r, int decimals, bool totalMaximum = false) {
    r.addColumn(QStringLiteral("Maximo_Permitido"), QStringLiteral("MAXIMO\nPERMITIDO"), 14, ColumnFormat::Number,
                decimals)
        .setTotal(totalMaximum);
    r.addColumn(QStringLiteral("Margen_Permitido"), QStringLiteral("MARGEN\nINVERSION"), 14, ColumnFormat::Number,
                decimals);
}

std::vector<int> rowsOf(const core::MemTable& t) {
    std::vector<int> rows;
    for (int r : t.rows()) rows.push_back(r);
    return rows;
}

}  // namespace

LimitReportForm::LimitReportForm(bool landscape) {
    ReportLimites.pageLayout.setPageSize(QPageSize(QPageSize::Letter));
    ReportLimites.pageLayout.setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    ReportLimites.orientationFixed = true;
    ReportLimites.title = QStringLiteral("Limites de Inversión");
    ReportLimites.totalLabel.clear();
}

TFrmReportLimites::TFrmReportLimites() : LimitReportForm(true) {
    auto& r = ReportLimites;
    r.addColumn(QStringLiteral("EMISOR"), QStringLiteral("EMISOR"), 8);
    r.addColumn(QStringLiteral("INSTRUMENTO"), QStringLiteral("INSTRUMENTO"), 9);
    r.addColumn(QStringLiteral("SERIES_INSCRITAS"), QStringLiteral("SERIES\nINSCRITAS"), 12);
    r.addColumn(QStringLiteral("NEMOTECNICO"), QStringLiteral("NEMOTECNICO"), 10);
    r.addColumn(QStringLiteral("GRUPO_EMISOR"), QStringLiteral("GRUPO\nEMPRESARIAL"), 9);
    r.addColumn(QStringLiteral("MATRIZ"), QStringLiteral("HOLDING"), 8);
    r.addColumn(QStringLiteral("VALOR_PTE_CARTERA"), QStringLiteral("VALOR CARTERA/\nNOMINALES VIGENTES"), 13,
                ColumnFormat::Number, 2);
    r.addColumn(QStringLiteral("PORCENTAJE"), QStringLiteral("% LIMITE"), 6, ColumnFormat::Number, 2);
    r.addColumn(QStringLiteral("MAXIMO_PERMITIDO"), QStringLiteral("MAXIMO\nPERMITIDO"), 12, ColumnFormat::Number);
    r.addColumn(QStringLiteral("CODIGO_LIMITE"), QStringLiteral("CODIGO\nLIMITE"), 10);
    r.addColumn(QStringLiteral("MARGEN"), QStringLiteral("MARGEN\nINVERSION"), 12, ColumnFormat::Number);
    r.addGroup(QStringLiteral("TIPO_LIMITE"), QStringLiteral("TIPO LIMITE : %1"), QString());
}

void TFrmReportLimites::setRows(const QAbstractItemModel& upperList) {
    static const QStringList texts{QStringLiteral("TIPO_LIMITE"),      QStringLiteral("EMISOR"),
                                   QStringLiteral("INSTRUMENTO"),      QStringLiteral("NEMOTECNICO"),
                                   QStringLiteral("SERIES_INSCRITAS"), QStringLiteral("GRUPO_EMISOR"),
                                   QStringLiteral("MATRIZ"),           QStringLiteral("CODIGO_LIMITE")};
    static const QStringList numbers{QStringLiteral("VALOR_PTE_CARTERA"), QStringLiteral("PORCENTAJE"),
                                     QStringLiteral("MAXIMO_PERMITIDO"), QStringLiteral("MARGEN")};
    core::MemTable rows;
    for (const QString& f : texts) rows.addField(f, FieldType::String);
    for (const QString& f : numbers) rows.addField(f, FieldType::Float);
    std::vector<int> source(static_cast<size_t>(rows.fieldCount()), -1);
    for (int c = 0; c < upperList.columnCount(); ++c) {
        QString name;
        for (int role : {int(Qt::UserRole), int(Qt::EditRole), int(Qt::DisplayRole)}) {
            name = upperList.headerData(c, Qt::Horizontal, role).toString().trimmed();
            if (!name.isEmpty()) break;
        }
        const int f = rows.fieldIndex(name);
        if (f >= 0 && source[static_cast<size_t>(f)] < 0) source[static_cast<size_t>(f)] = c;
    }
    const int margen = rows.fieldIndex(QStringLiteral("MARGEN"));
    for (int r = 0; r < upperList.rowCount(); ++r) {
        rows.append();
        for (int f = 0; f < rows.fieldCount(); ++f) {
            const int c = source[static_cast<size_t>(f)];
            if (c < 0) continue;
            const QVariant v = upperList.data(upperList.index(r, c), Qt::EditRole);
            if (v.isValid() && !v.isNull()) rows.field(f).setValue(v);
        }
        if (source[static_cast<size_t>(margen)] < 0) {
            rows.setValue(QStringLiteral("MARGEN"), rows.asFloat(QStringLiteral("MAXIMO_PERMITIDO")) -
                                                         rows.asFloat(QStringLiteral("VALOR_PTE_CARTERA")));
        }
        rows.post();
    }
    ReportLimites.setRows(rows);
}

TFrmReportLimitesGrupo::TFrmReportLimitesGrupo() : LimitReportForm(true) {
    auto& r = ReportLimites;
    r.addColumn(QStringLiteral("Descripcion"), QStringLiteral("Clase de Inversión"), 24).setWrap();
    const struct {
        const char *porcen, *valor, *maximo, *block;
    } blocks[] = {{"Porcen_Intrum", "Por_Intrum_251", "Max_Intrum_251", "Limites por\nInstrumento"},
                  {"Porcen_Conj", "Por_Conj_251", "Max_Conj_251", "Limites\nConjuntos"},
                  {"Porcen_Emisor", "Por_Emisor_251", "Max_Emisor_251", "Limites por\nEmisor"}};
    for (const auto& b : blocks) {
        r.addColumn(QLatin1String(b.porcen), QString::fromUtf8(b.block), 7).setAlignment(Qt::AlignRight);
        r.addColumn(QLatin1String(b.valor), QStringLiteral("Valor\nPresente"), 10, ColumnFormat::Number);
        r.addColumn(QLatin1String(b.maximo), QStringLiteral("Max.\nPermitido"), 10, ColumnFormat::Number);
    }
    r.addGroup(QStringLiteral("Clase_Inversion"), QStringLiteral("%1"), QString());
}

void TFrmReportLimitesGrupo::setRows(const core::MemTable& T_DatosGrupo) {
    core::MemTable rows;
    rows.copyFrom(T_DatosGrupo);
    // The heading changes with the class; a class without a heading of its own keeps the last one.
    core::MemTable withClass;
    withClass.copyStructureFrom(rows);
    withClass.addField(QStringLiteral("Clase_Inversion"), FieldType::String);
    const int clase = withClass.fieldIndex(QStringLiteral("Clase_Inversion"));
    QString heading;
    for (int r : rows.rows()) {
        const QString own = investmentClassHeading(text(rows, r, "Tipo_Inversion"));
        if (!own.isEmpty()) heading = own;
        withClass.append();
        for (int f = 0; f < rows.fieldCount(); ++f) {
            if (!rows.at(r, f).isNull()) withClass.field(f).setValue(rows.at(r, f).value());
        }
        withClass.field(clase).setValue(heading);
        withClass.post();
    }
    ReportLimites.setRows(withClass);
}

TFrmReportPorGrupo::TFrmReportPorGrupo() : LimitReportForm(false) {
    auto& r = ReportLimites;
    r.addColumn(QStringLiteral("Grupo"), QStringLiteral("GRUPO\nEMPRESARIAL"), 12);
    r.addColumn(QStringLiteral("Emisor"), QStringLiteral("EMISOR"), 10);
    r.addColumn(QStringLiteral("VALOR_PTE_CARTERA"), QStringLiteral("VALOR CARTERA"), 14, ColumnFormat::Number);
    r.addColumn(QStringLiteral("Porcentaje"), QStringLiteral("% LIMITE"), 8).setAlignment(Qt::AlignRight);
    addLimitColumns(r, 0);
}

void TFrmReportPorGrupo::setRows(const core::MemTable& grupos) {
    Lines lines{{"Grupo", FieldType::String},          {"Emisor", FieldType::String},
                {"VALOR_PTE_CARTERA", FieldType::Float}, {"Porcentaje", FieldType::String},
                {"Maximo_Permitido", FieldType::Float},  {"Margen_Permitido", FieldType::Float}};
    const std::vector<int> rows = rowsOf(grupos);
    double sum = 0, largest = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        const QString grupo = text(grupos, r, "Grupo_Emisor");
        const bool first = i == 0 || text(grupos, rows[i - 1], "Grupo_Emisor") != grupo;
        if (first) sum = 0, largest = number(grupos, r, "Porcentaje");
        sum += number(grupos, r, "VALOR_PTE_CARTERA");
        largest = std::max(largest, number(grupos, r, "Porcentaje"));
        lines.add({first ? grupo : QString(), cell(grupos, r, "Emisor"), cell(grupos, r, "VALOR_PTE_CARTERA"),
                   percent(number(grupos, r, "Porcentaje"), 2), cell(grupos, r, "Maximo_Permitido"),
                   cell(grupos, r, "Margen_Permitido")});
        if (i + 1 == rows.size() || text(grupos, rows[i + 1], "Grupo_Emisor") != grupo) {
            const double maximo = number(grupos, r, "Maximo_Permitido");
            lines.add({QStringLiteral("Total Grupo"), QVariant(), sum, percent(largest, 2), maximo, maximo - sum});
        }
    }
    ReportLimites.setRows(lines.table);
}

TFrmReportPorEmisorInstrumento::TFrmReportPorEmisorInstrumento() : LimitReportForm(false) {
    auto& r = ReportLimites;
    r.addColumn(QStringLiteral("Matriz"), QStringLiteral("MATRIZ"), 10);
    r.addColumn(QStringLiteral("Filial"), QStringLiteral("FILIAL"), 10);
    r.addColumn(QStringLiteral("Instrumento"), QStringLiteral("INSTRUMENTO"), 10);
    r.addColumn(QStringLiteral("VALOR_PTE_CARTERA"), QStringLiteral("VALOR CARTERA"), 14, ColumnFormat::Number);
    r.addColumn(QStringLiteral("Porcentaje"), QStringLiteral("% LIMITE"), 7).setAlignment(Qt::AlignRight);
    addLimitColumns(r, 0);
}

void TFrmReportPorEmisorInstrumento::setRows(const core::MemTable& conjunto) {
    Lines lines{{"Matriz", FieldType::String},           {"Filial", FieldType::String},
                {"Instrumento", FieldType::String},      {"VALOR_PTE_CARTERA", FieldType::Float},
                {"Porcentaje", FieldType::String},       {"Maximo_Permitido", FieldType::Float},
                {"Margen_Permitido", FieldType::Float}};
    const std::vector<int> rows = rowsOf(conjunto);
    const auto key = [&](size_t i) {
        return std::make_pair(text(conjunto, rows[i], "Matriz"), number(conjunto, rows[i], "Porcentaje"));
    };
    double sum = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        const bool firstOfParent = i == 0 || key(i - 1).first != key(i).first;
        sum += number(conjunto, r, "VALOR_PTE_CARTERA");
        lines.add({firstOfParent ? key(i).first : QString(), cell(conjunto, r, "Filial"),
                   cell(conjunto, r, "Instrumento"), cell(conjunto, r, "VALOR_PTE_CARTERA"), QVariant(),
                   cell(conjunto, r, "Maximo_Permitido"), cell(conjunto, r, "Margen_Permitido")});
        if (i + 1 == rows.size() || key(i + 1) != key(i)) {
            const double maximo = number(conjunto, r, "Maximo_Permitido");
            lines.add({QStringLiteral("Total :"), QVariant(), QVariant(), sum, percent(key(i).second, 0), maximo,
                       maximo - sum});
            sum = 0;
        }
    }
    ReportLimites.setRows(lines.table);
}

TFrmReportPorEmisorInstrumentoSeries::TFrmReportPorEmisorInstrumentoSeries() : LimitReportForm(false) {
    auto& r = ReportLimites;
    r.addColumn(QStringLiteral("Emisor_Linea"), QStringLiteral("EMISOR"), 9);
    r.addColumn(QStringLiteral("Instrumento"), QStringLiteral("INSTRUMENTO"), 9);
    r.addColumn(QStringLiteral("Series_Inscritas"), QStringLiteral("SERIE"), 12);
    r.addColumn(QStringLiteral("Nominales"), QStringLiteral("VALOR CARTERA"), 14, ColumnFormat::Number, 2).setTotal();
    r.addColumn(QStringLiteral("Porcentaje"), QStringLiteral("% LIMITE"), 7).setAlignment(Qt::AlignRight);
    addLimitColumns(r, 2, true);
    r.addGroup(QStringLiteral("Emisor"), QString(), QStringLiteral("Total Limite :"));
}

void TFrmReportPorEmisorInstrumentoSeries::setRows(const core::MemTable& series) {
    Lines lines{{"Emisor", FieldType::String},          {"Emisor_Linea", FieldType::String},
                {"Instrumento", FieldType::String},     {"Series_Inscritas", FieldType::String},
                {"Nominales", FieldType::Float},        {"Porcentaje", FieldType::String},
                {"Maximo_Permitido", FieldType::Float}, {"Margen_Permitido", FieldType::Float}};
    const std::vector<int> rows = rowsOf(series);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = rows[i];
        const QString emisor = text(series, r, "Emisor");
        const bool first = i == 0 || text(series, rows[i - 1], "Emisor") != emisor;
        lines.add({emisor, first ? emisor : QString(), cell(series, r, "Instrumento"),
                   cell(series, r, "Series_Inscritas"), cell(series, r, "Nominales"),
                   percent(number(series, r, "Porcentaje"), 2), cell(series, r, "Maximo_Permitido"),
                   cell(series, r, "Margen_Permitido")});
    }
    ReportLimites.setRows(lines.table);
}

}  // namespace limits
