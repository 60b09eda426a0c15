#include "mortgage_loans/CoverReport.h"

#include <QLocale>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "investments/DM_ComunInversiones.h"
#include "mortgage_loans/LoanTables.h"
#include "reports/progress/Mensajes_Procesos.h"
#include "session/DM_Comun.h"
#include "session/DM_Global_Var.h"
#include "session/DM_Variables_Menu.h"
#include "session/lookups/DM_Carteras.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "valuation/DM_Tabla_Mem_Desarr_TFija.h"
#include "valuation/entry/Valoriza_General.h"

namespace mortgage_loans {

namespace {

using core::FieldType;

void defineCover(core::MemTable& t) {
    t = core::MemTable(QStringLiteral("T_Caratula_Mutuo"));
    const std::initializer_list<std::pair<const char*, FieldType>> fields{
        {"Folio_Interno", FieldType::String},  {"Item_Omd", FieldType::Float},       {"Nombre_Deudor", FieldType::String},
        {"Credencial", FieldType::String},     {"Mutuaria", FieldType::String},      {"Fecha_Emision", FieldType::Date},
        {"Fecha_Operacion", FieldType::Date},  {"Fecha_Dividendo", FieldType::Date}, {"Fecha_Vcto", FieldType::Date},
        {"Valor_Nominal", FieldType::Float},   {"Plazo_en_Anos", FieldType::Float},  {"Tasa_Emision", FieldType::Float},
        {"Tasa_Mercado", FieldType::Float},    {"Dividendo", FieldType::Float},      {"Dividendo_Plus", FieldType::Float},
        {"Dividendo_Ultimo", FieldType::Float}, {"Direccion", FieldType::String},    {"Comuna", FieldType::String},
        {"Descr_Comuna", FieldType::String},   {"Ciudad", FieldType::String},        {"Notaria", FieldType::String},
        {"Rol", FieldType::String},            {"Tipo_Vivienda", FieldType::String}, {"Tipo_Credito", FieldType::String},
        {"Tasacion", FieldType::Float},        {"Fecha_Tasacion", FieldType::Date},  {"Relacion_Deuda", FieldType::Float},
        {"Fecha_escritura", FieldType::Date},  {"Observacion_1", FieldType::String}, {"Codigo_Externo", FieldType::String}};
    for (const auto& [name, type] : fields) t.addField(QString::fromLatin1(name), type);
}

struct CoverQueryRow {
    QString tipoInstrum, nemotecnico, emisor, instrumento, serie, moneda, tipoNominales, tasaValorPar, emisionImplicita;
    QString folio, cartera;
    double item = 0, tasaEmision = 0, valorNominal = 0, base = 0, cupones = 0;
    TDateTime emision = 0, vencimiento = 0;
};

// The dividend of coupon k in the loan's unit; 0 for a coupon the table does not have.
double dividend(const TArray_Mem_Desarr& table, int k, double nominal, double base) {
    if (k < 1 || k >= static_cast<int>(table.size()) || base == 0) return 0;
    const auto& c = table[k];
    return nominal * c.Interes / base + nominal * c.Amortizacion / base + nominal * c.Reajuste_Capital_Pagado / base;
}

void reportError(const CoverQueryRow& r, const QString& message) {
    Mensajes_Procesos::Insertar_Registro_Errores(
        DM_Variables_Menu().sEmpresa_Usuario, QStringLiteral("DATOS ADICIONALES M.H."), core::kNullDate,
        DM_Variables_Menu().sidentidad_usuario, message, QStringLiteral("Datos Adicionales M.H."),
        r.emisor.trimmed() + QLatin1Char('-') + r.instrumento.trimmed() + r.serie.trimmed() + r.nemotecnico.trimmed() +
            QStringLiteral(" (") + r.folio.trimmed() + QLatin1Char('-') + QString::number(r.item, 'g', 15) +
            QLatin1Char(')'));
}

// Dividend fields of the current row from the coupon table; left empty when it cannot be built.
void addDividends(core::MemTable& t, CoverQueryRow r) {
    TReg_descriptor descriptor;
    QString modulo, texto;
    bool ok = true;
    Valoriza_General::Carga_RegDes(r.tipoInstrum, r.nemotecnico, r.emisor, r.instrumento, r.serie, r.moneda,
                                   r.tasaEmision, descriptor, modulo, texto, ok);
    if (!ok) return reportError(r, texto);
    if (r.emisionImplicita == u"S") {
        TRegistro_Fechas fechas;
        fechas.Fecha_Calculo = DM_Global_Var().dfecha_hora;
        fechas.Fecha_Emision = r.emision;
        fechas.Fecha_Vencimiento = r.vencimiento;
        ok = true;
        DM_ComunInversiones().Emision_Implicita(r.nemotecnico, r.emisor, r.instrumento, r.serie, fechas,
                                                QStringLiteral("SI"), r.emision, r.vencimiento, descriptor, modulo,
                                                texto, ok);
        if (!ok) return reportError(r, texto);
    }
    // The whole table, from the issue: the current coupon is then looked up at the reference date.
    TArray_Mem_Desarr table;
    TRegistro_Fechas fechas;
    QString metodo;
    ok = true;
    Valoriza_General::Carga_TabDesarr(r.tipoInstrum, r.emisor, r.instrumento, r.serie, r.nemotecnico, r.tipoNominales,
                                      r.valorNominal, r.tasaEmision, r.emision, r.vencimiento, r.emision,
                                      r.tasaValorPar, false, table, descriptor, fechas,
                                      metodo, TRegFormulaPAR(), modulo, texto, ok);
    if (!ok) {
        core::ui().error(modulo, texto);
        return;
    }
    int cupon = 1;
    ok = true;
    DM_Tabla_Mem_Desarr_TFija().Cupon_Vigente(table, descriptor, DM_Global_Var().dfecha_hora, false, cupon, modulo,
                                              texto, ok);
    if (!ok || cupon < 1) cupon = 1;
    const int last = static_cast<int>(r.cupones);
    t.setValue(QStringLiteral("Dividendo"), dividend(table, cupon, r.valorNominal, r.base));
    if (cupon < static_cast<int>(table.size())) t.setValue(QStringLiteral("Fecha_Dividendo"), table[cupon].Fecha_Vcto);
    t.setValue(QStringLiteral("Dividendo_Plus"), dividend(table, last - 1, r.valorNominal, r.base));
    t.setValue(QStringLiteral("Dividendo_Ultimo"), dividend(table, last, r.valorNominal, r.base));
}

}  // namespace

void readLoanCover(const QString& folio, double item, LoanCover& cover) {
    defineCover(cover.T_Caratula_Mutuo);
    core::MemTable& t = cover.T_Caratula_Mutuo;
    const auto on = [](const char* alias) { return loanKeyJoin(QString::fromLatin1(alias), QStringLiteral("a")); };
    core::Query q = programDb().query();
    q.prepare(QStringLiteral(
                  "SELECT a.Folio_Interno, a.Item_Omd, a.Nombre_Deudor, a.Credencial, i.Codigo_Identidad,"
                  " i.Fecha_Emision, i.Fecha_Vencimiento, i.Codigo_Instrumento, i.Serie, i.Codigo_Nemotecnico,"
                  " i.Emision_Implicita, j.Fecha_Operacion, a.Fecha_Escritura, a.Direccion, a.Ub_Geografica,"
                  " a.Rol_Inscripcion, a.Tipo_Vivienda, a.Tipo_Credito, a.Codigo_Externo, h.Valor_Nominal,"
                  " h.Tasa_Mercado, h.Tipo_Instrum, h.Cartera, k.Plazo_En_Anos, k.Tasa_Emision, k.Tipo_Nominales,"
                  " k.Tasa_Valor_PAR, k.Base_Conversion, k.Unidad_Mon, k.Nro_Cupones, p.Razon_Social_Pat,"
                  " b.Observacion_1, b.Tasacion_1, b.Fecha_Desde"
                  " FROM YQ_TRA_OMD_DAT_BRAIZ a"
                  " LEFT JOIN YQ_TRA_OMD_ADI_BRAIZ l ON ") +
              on("l") + QStringLiteral(" LEFT JOIN YQ_TRA_OMD_TAS_BRAIZ b ON ") + on("b") +
              QStringLiteral(" LEFT JOIN YQ_SYS_IDENTIDAD p ON p.Codigo_Identidad = l.Notaria"
                             " JOIN YQ_TRA_OMD_DET_RF h ON ") +
              on("h") +
              QStringLiteral(" JOIN YQ_FIN_NEM_RFIJA i ON i.Codigo_Nemotecnico = h.Nemotecnico"
                             " JOIN YQ_TRA_OMD j ON j.Folio_Interno = a.Folio_Interno AND j.Transaccion = a.Transaccion"
                             " AND j.Empresa = a.Empresa"
                             " JOIN YQ_FIN_DESCRIPTOR k ON k.Serie = i.Serie AND k.Codigo_Instrumento = i.Codigo_Instrumento"
                             " AND k.Codigo_Emisor = i.Codigo_Identidad"
                             " WHERE a.Folio_Interno = :folio AND a.Item_Omd = :item"
                             " ORDER BY a.Empresa, a.Transaccion, b.Fecha_Desde"));
    q.bind(QStringLiteral(":folio"), folio.trimmed());
    q.bind(QStringLiteral(":item"), item);
    q.exec();
    QString lastCartera;
    while (q.next()) {
        t.append();
        const auto text = [&](const char* field, int column) { t.setValue(QString::fromLatin1(field), q.asString(column)); };
        const auto number = [&](const char* field, int column) { t.setValue(QString::fromLatin1(field), q.asDouble(column)); };
        const auto date = [&](const char* field, int column) { t.setValue(QString::fromLatin1(field), q.asDate(column)); };
        text("Folio_Interno", 0);
        number("Item_Omd", 1);
        text("Nombre_Deudor", 2);
        text("Credencial", 3);
        text("Mutuaria", 4);
        date("Fecha_Emision", 5);
        date("Fecha_Vcto", 6);
        date("Fecha_Operacion", 11);
        date("Fecha_escritura", 12);
        text("Direccion", 13);
        text("Comuna", 14);
        text("Rol", 15);
        text("Tipo_Vivienda", 16);
        text("Tipo_Credito", 17);
        text("Codigo_Externo", 18);
        number("Valor_Nominal", 19);
        number("Tasa_Mercado", 20);
        number("Plazo_en_Anos", 23);
        number("Tasa_Emision", 24);
        t.setValue(QStringLiteral("Descr_Comuna"), QString(30, u' '));
        t.setValue(QStringLiteral("Ciudad"), QString(30, u' '));
        text("Notaria", 30);
        text("Observacion_1", 31);
        number("Tasacion", 32);
        date("Fecha_Tasacion", 33);
        // A zero appraisal has no ratio: shown as 0 rather than failing the page.
        const double tasacion = q.asDouble(32);
        t.setValue(QStringLiteral("Relacion_Deuda"), tasacion != 0 ? q.asDouble(19) / tasacion * 100 : 0.0);

        CoverQueryRow r;
        r.tipoInstrum = q.asString(21).trimmed();
        r.nemotecnico = q.asString(9).trimmed();
        r.emisor = q.asString(4).trimmed();
        r.instrumento = q.asString(7).trimmed();
        r.serie = q.asString(8).trimmed();
        r.moneda = q.asString(28).trimmed();
        r.tipoNominales = q.asString(25).trimmed();
        r.tasaValorPar = q.asString(26).trimmed();
        r.emisionImplicita = q.asString(10).trimmed();
        r.folio = q.asString(0);
        r.item = q.asDouble(1);
        r.tasaEmision = q.asDouble(24);
        r.valorNominal = q.asDouble(19);
        r.base = q.asDouble(27);
        r.cupones = q.asDouble(29);
        r.emision = q.asDate(5);
        r.vencimiento = q.asDate(6);
        addDividends(t, r);
        t.post();
        lastCartera = q.asString(22).trimmed();
    }

    // The footer: the client identity of the last row's portfolio, at its head office.
    cover.Label_Razon_Social.clear();
    cover.Label_Direccion.clear();
    cover.Label_Ubicacion.clear();
    cover.Label_Credencial.clear();
    QString descripcion, cliente, moneda, prorrateo;
    bool found = false;
    if (!lastCartera.isEmpty())
        DM_Carteras().Leer_Cartera(DM_Variables_Menu().sEmpresa_Usuario, lastCartera, descripcion, cliente, moneda,
                                   prorrateo, found);
    const TDateTime servidor = DM_Comun().fecha_hora_Servidor();
    if (found) {
        const double matriz = DM_Identidad_Direccion().direccion_matriz(cliente, servidor);
        bool ok = false;
        DM_Identidad_Direccion().Leer_Identidad_Direccion(cliente, matriz, cover.Label_Razon_Social,
                                                          cover.Label_Direccion, cover.Label_Ubicacion, ok);
        QString razon, fantasia, nombres;
        DM_Identidad_Direccion().Leer_Identidad(cliente, QStringLiteral(" "), razon, fantasia, nombres,
                                                cover.Label_Credencial, ok);
    }
    QString lugar = cover.Label_Ubicacion.section(u'-', 0, 0);
    lugar.remove(u'@');
    int year = 0, month = 0, day = 0;
    core::DecodeDate(core::DateOf(servidor), year, month, day);
    cover.Label_Fecha = lugar.trimmed() + QStringLiteral(", %1 de %2 de %3")
                                              .arg(day)
                                              .arg(QLocale(QLocale::Spanish).standaloneMonthName(month))
                                              .arg(year);
}

reports::Report loanCoverReport(const LoanCover& cover) {
    // Each row's values under their labels, the row's page starting with its folio.
    core::MemTable lines(QStringLiteral("Caratula"));
    lines.addField(QStringLiteral("Pagina"), FieldType::String);
    lines.addField(QStringLiteral("Etiqueta"), FieldType::String);
    lines.addField(QStringLiteral("Valor"), FieldType::String);
    const QLocale locale = reports::reportLocale();
    const core::MemTable& t = cover.T_Caratula_Mutuo;
    const auto amount = [&](int row, const char* field, int decimals) {
        return locale.toString(t.at(row, QString::fromLatin1(field)).asFloat(), 'f', decimals);
    };
    const auto percent = [&](int row, const char* field, int decimals) { return amount(row, field, decimals) + u'%'; };
    const auto date = [&](int row, const char* field) { return core::DateToStr(t.at(row, QString::fromLatin1(field)).asDate()); };
    const auto text = [&](int row, const char* field) { return t.at(row, QString::fromLatin1(field)).asString().trimmed(); };
    int page = 0;
    for (int row : t.rows()) {
        ++page;
        // Pages of one loan differ by their trailing blanks, so that each row is a group of its own.
        const QString key = QStringLiteral("Folio Interno : %1 - %2")
                                .arg(text(row, "Folio_Interno"))
                                .arg(QString::number(t.at(row, QStringLiteral("Item_Omd")).asFloat(), 'g', 15)) +
                            QString(page, u' ');
        const std::initializer_list<std::pair<const char*, QString>> values{
            {"Nombre Cliente", text(row, "Nombre_Deudor")},
            {"R. U.T.", text(row, "Credencial")},
            {"Mutuaria", text(row, "Mutuaria")},
            {"Fecha de Escritura", date(row, "Fecha_escritura")},
            {"Fecha de Compra", date(row, "Fecha_Operacion")},
            {"Fecha de Primer Dividendo", date(row, "Fecha_Dividendo")},
            {"Fecha de Vencimiento", date(row, "Fecha_Vcto")},
            {"Valor Nominal Mutuo U.F.", amount(row, "Valor_Nominal", 2)},
            {"Plazo (años)", amount(row, "Plazo_en_Anos", 0)},
            {"Tasa de Emision", percent(row, "Tasa_Emision", 2)},
            {"Tasa de Compra", percent(row, "Tasa_Mercado", 2)},
            {"Dividendo en U.F.", amount(row, "Dividendo", 4)},
            {"Dividendo PLUS en U.F. (60 Adelante)", amount(row, "Dividendo_Plus", 4)},
            {"Ultimo Dividendo en U.F.", amount(row, "Dividendo_Ultimo", 4)},
            {"Dirección Propiedad", text(row, "Direccion")},
            {"Comuna", text(row, "Comuna")},
            {"Ciudad", text(row, "Ciudad")},
            {"Correlativo Mutuaria", text(row, "Codigo_Externo")},
            {"ROL Propiedad", text(row, "Rol")},
            {"Tipo Vivienda", text(row, "Tipo_Vivienda")},
            {"Tipo Crédito", text(row, "Tipo_Credito")},
            {"Tasador", text(row, "Observacion_1")},
            {"Tasación", amount(row, "Tasacion", 2)},
            {"Fecha de Tasación", date(row, "Fecha_Tasacion")},
            {"Notaria", text(row, "Notaria")},
            {"Relacion Deuda / Garantía", percent(row, "Relacion_Deuda", 0)}};
        for (const auto& [label, value] : values) {
            lines.append();
            lines.setValue(QStringLiteral("Pagina"), key);
            lines.setValue(QStringLiteral("Etiqueta"), QString::fromUtf8(label));
            lines.setValue(QStringLiteral("Valor"), value);
            lines.post();
        }
    }
    reports::Report report(QStringLiteral("Informe Caratula de Mutuos Hipotecarios"));
    report.title = QStringLiteral("CARATULA DE MUTUOS HIPOTECARIOS");
    report.subtitles = {cover.Label_Fecha};
    report.heading = reports::ReportHeading{cover.Label_Razon_Social, cover.Label_Direccion, cover.Label_Ubicacion};
    report.notes = {cover.Label_Credencial};
    report.pageLayout = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                    QPageLayout::Millimeter);
    report.addColumn(QStringLiteral("Etiqueta"), QString(), 12);
    report.addColumn(QStringLiteral("Valor"), QString(), 20);
    auto& group = report.addGroup(QStringLiteral("Pagina"), QStringLiteral("%1"), QString());
    group.newPage = true;
    report.totalLabel.clear();
    report.setRows(lines);
    return report;
}

}  // namespace mortgage_loans
