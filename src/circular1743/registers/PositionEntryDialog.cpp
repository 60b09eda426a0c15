#include "circular1743/registers/PositionEntryDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/db/Database.h"
#include "core/db/Query.h"
#include "investments/DM_ComunInversiones.h"
#include "session/dmBaseDatos.h"
#include "session/fields/TypedField.h"
#include "session/lookups/DM_Identidad_Direccion.h"
#include "session/lookups/DM_Paises.h"
#include "session/register/LookupField.h"
#include "session/register/RegisterChecks.h"

namespace circular1743 {

namespace {

const QString kCarteraPropia = QStringLiteral("CARTERA PROPIA");

QComboBox* codeField(QWidget* parent, const char* name, const QString& kind, int width) {
    QComboBox* field =
        session::reg::lookupField(parent, QString::fromLatin1(name), kind, parent->windowTitle());
    field->lineEdit()->setMaxLength(width);
    session::reg::keepUpperCase(field->lineEdit());
    return field;
}

QLineEdit* shownOnly(QWidget* parent, const char* name, int width) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setMaxLength(width);
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

QString firstText(const QString& sql, const QString& code) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(sql);
    q.bind(QStringLiteral(":codigo"), code);
    q.exec();
    return q.next() ? q.asString(0).trimmed() : QString();
}

const QString kCurrencies = QStringLiteral("SELECT Cod_Moneda FROM YQ_SYS_MONEDAS ORDER BY Cod_Moneda");

}  // namespace

bool hasSuperEquivalence(const QString& objeto, const QString& codigo, TDateTime fecha) {
    core::Query q = dmBaseDatos().Conexion_BaseDatos.query();
    q.prepare(
        QStringLiteral("SELECT Codigo_Equiv FROM YQ_SYS_EQUIVALEN WHERE Codigo_Proceso = 'SUPER'"
                       " AND Codigo_Objeto = :objeto AND Codigo_Sistema = :codigo AND Fecha_Desde <= :fecha"
                       " AND (Fecha_Hasta IS NULL OR Fecha_Hasta >= :fecha) ORDER BY Fecha_Desde DESC"));
    q.bind(QStringLiteral(":objeto"), objeto);
    q.bind(QStringLiteral(":codigo"), codigo);
    q.bindDate(QStringLiteral(":fecha"), core::DateOf(fecha));
    q.exec();
    return q.next() && !q.isNull(0);
}

PositionEntryDialog::PositionEntryDialog(const char* objectName, const QString& caption,
                                         TDateTime fechaProceso, std::span<const EntryField> own,
                                         QWidget* parent, FundPlace fund)
    : EntryDialog(objectName, caption, parent), fecha_(fechaProceso) {
    using session::fields::dateField;
    using session::fields::numberField;
    Ed_Instrumento = codeField(this, "Ed_Instrumento", QStringLiteral("Instrumento"), 5);
    ed_Folio_Interno = numberField(this, QStringLiteral("ed_Folio_Interno"), QStringLiteral("Folio Interno"));
    ed_Item_omd = numberField(this, QStringLiteral("ed_Item_omd"), QStringLiteral("Item Omd"));
    Ed_FechaCompra = dateField(this, QStringLiteral("Ed_FechaCompra"), QStringLiteral("Fecha Compra"));
    Ed_FechaVcto = dateField(this, QStringLiteral("Ed_FechaVcto"), QStringLiteral("Fecha Vencimiento"));
    Ed_Plazo = numberField(this, QStringLiteral("Ed_Plazo"), QStringLiteral("Plazo"));
    Ed_Contraparte = codeField(this, "Ed_Contraparte", QStringLiteral("Contraparte"), 10);
    ed_NombreContraparte = shownOnly(this, "ed_NombreContraparte", 60);
    Ed_Nacionalidad = shownOnly(this, "Ed_Nacionalidad", 2);
    Ed_Relacionado = codeField(this, "Ed_Relacionado", QStringLiteral("Relacion"), 2);
    // A type without a fund shows its operation as the program found it.
    const bool operation = fund == FundPlace::None;
    if (!operation) {
        Ed_ClasifRiesgo = codeField(this, "Ed_ClasifRiesgo", QStringLiteral("Clasificación"), 5);
        ed_ActivoReserva = codeField(this, "ed_ActivoReserva", QStringLiteral("Activo Reserva"), 2);
        ed_ActivoReserva->setToolTip(QStringLiteral("Activo Respalda Reserva Valor de Fondo"));
        ed_Cartera = codeField(this, "ed_Cartera", QStringLiteral("Cartera"), 10);
        ed_NombreCartera = shownOnly(this, "ed_NombreCartera", 30);
    }

    QList<QPair<QString, QWidget*>> rows = {
        {operation ? QStringLiteral("Tipo Operación") : QStringLiteral("Instrumento"), Ed_Instrumento},
        {QStringLiteral("Folio Interno"), ed_Folio_Interno},
        {QStringLiteral("Item Omd"), ed_Item_omd},
        {QStringLiteral("Fecha Compra"), Ed_FechaCompra},
        {QStringLiteral("Fecha Vencimiento"), Ed_FechaVcto},
        {QStringLiteral("Plazo"), Ed_Plazo},
        {QStringLiteral("Contraparte"), Ed_Contraparte},
        {QStringLiteral("Razon Social Contraparte"), ed_NombreContraparte},
        {QStringLiteral("Nacionalidad"), Ed_Nacionalidad},
        {QStringLiteral("Relacion"), Ed_Relacionado},
    };
    if (operation) {
        for (const auto& row : rows)
            row.second->setEnabled(false);
    } else {
        rows.append({QStringLiteral("Clasificación de Riesgo"), Ed_ClasifRiesgo});
        rows.append({QStringLiteral("Activo Reserva"), ed_ActivoReserva});
        rows.append({QStringLiteral("Fondo"), ed_Cartera});
        rows.append({QString(), ed_NombreCartera});
    }
    // The fund's name after its code, so that a row's own name wins over the code's default.
    const char* const columns[] = {operation ? "TIPO_OPERACION" : "INSTRUMENTO",
                                   "FOLIO_OPERACION",
                                   "ITEM_OPERACION",
                                   "FECHA_COMPRA",
                                   "FECHA_VENCIMIENTO",
                                   "PLAZO",
                                   "CONTRAPARTE",
                                   "NOMBRE_CONTRAPARTE",
                                   "NACIONALIDAD",
                                   "RELACIONADO",
                                   "CLASIF_RIESGO",
                                   "ACTIVO_RESERVA_FONDO",
                                   "FONDO",
                                   "NOMBRE_FONDO"};
    for (int i = 0; i < rows.size(); ++i)
        campos_.add(QString::fromLatin1(columns[i]), rows[i].second);

    for (const EntryField& f : own) {
        const QString label = QString::fromUtf8(f.label);
        QWidget* control = nullptr;
        if (f.kind == EntryField::Kind::Number) {
            control = numberField(this, QString::fromLatin1(f.control), label);
        } else if (f.kind == EntryField::Kind::Currency) {
            control = codeField(this, f.control, QStringLiteral("Moneda"), f.width);
            control->setProperty("currency", true);
        } else {
            auto* text = new QLineEdit(this);
            text->setObjectName(QString::fromLatin1(f.control));
            text->setMaxLength(f.width);
            session::reg::keepUpperCase(text);
            control = text;
        }
        control->setEnabled(!f.shown);
        rows.append({label, control});
        if (f.decimals >= 0)
            campos_.addRounded(QString::fromLatin1(f.column), control, f.decimals);
        else
            campos_.add(QString::fromLatin1(f.column), control);
    }

    // Two columns of label and field, so that the longest type fits a laptop's screen.
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    const int half = (static_cast<int>(rows.size()) + 1) / 2;
    for (int i = 0; i < rows.size(); ++i) {
        const int column = i < half ? 0 : 2;
        grid->addWidget(new QLabel(rows[i].first, this), i % half, column);
        grid->addWidget(rows[i].second, i % half, column + 1);
    }
    layout->addLayout(grid);
    placeButtons(layout);

    if (operation)
        return;
    // The list closing on a pick, or the code typed and left.
    connect(Ed_Contraparte, &QComboBox::activated, this, [this] { takeCounterparty(); });
    connect(ed_Cartera, &QComboBox::activated, this, [this] { takeFund(); });
    connect(Ed_Contraparte->lineEdit(), &QLineEdit::editingFinished, this, [this] { takeCounterparty(); });
    connect(ed_Cartera->lineEdit(), &QLineEdit::editingFinished, this, [this] { takeFund(); });
    connect(ed_Cartera, &QComboBox::editTextChanged, this, [this](const QString& text) {
        if (text.trimmed().isEmpty())
            ed_NombreCartera->setText(kCarteraPropia);
    });
}

void PositionEntryDialog::openLists() {
    using session::reg::fillGeneralCodes;
    using session::reg::fillLookup;
    // Filling the fund's list is no choice of the user's: the fund's name stays as the row has it.
    const QSignalBlocker quiet(ed_Cartera);
    fillLookup(Ed_Instrumento,
               QStringLiteral("SELECT Cod_Instrumento FROM YQ_FIN_INSTRUM ORDER BY Cod_Instrumento"));
    fillLookup(Ed_Contraparte, QStringLiteral("SELECT Codigo_Identidad FROM YQ_SYS_IDENTIDAD"
                                              " WHERE Juridico_Natural = 'J' ORDER BY Codigo_Identidad"));
    fillGeneralCodes(Ed_Relacionado, QStringLiteral("RELACION"));
    if (ed_Cartera) {
        fillGeneralCodes(Ed_ClasifRiesgo, QStringLiteral("SERIES"));
        fillGeneralCodes(ed_ActivoReserva, QStringLiteral("ACTRESERVA"));
        fillLookup(ed_Cartera,
                   QStringLiteral("SELECT DISTINCT Cod_Cartera FROM YQ_FIN_CARTERAS ORDER BY Cod_Cartera"));
        ed_Cartera->setEditText(QString());
    }
    const QStringList monedas = session::reg::readCodes(kCurrencies);
    for (QComboBox* field : findChildren<QComboBox*>())
        if (field->property("currency").toBool())
            fillLookup(field, monedas);
}

void PositionEntryDialog::takeCounterparty() {
    const QString codigo = Ed_Contraparte->currentText().trimmed();
    if (codigo.isEmpty() || codigo == lookedUp_)
        return;
    if (!counterpartyCountry(true))
        return;
    lookedUp_ = codigo;
    ed_NombreContraparte->setText(
        firstText(
            QStringLiteral("SELECT Razon_Social_Pat FROM YQ_SYS_IDENTIDAD WHERE Codigo_Identidad = :codigo"),
            codigo)
            .left(ed_NombreContraparte->maxLength()));
}

void PositionEntryDialog::takeFund() {
    const QString codigo = ed_Cartera->currentText().trimmed();
    if (codigo.isEmpty()) {
        ed_NombreCartera->setText(kCarteraPropia);
        return;
    }
    ed_NombreCartera->setText(
        firstText(QStringLiteral("SELECT Descripcion FROM YQ_FIN_CARTERAS WHERE Cod_Cartera = :codigo"
                                 " ORDER BY Cod_Empresa"),
                  codigo)
            .left(ed_NombreCartera->maxLength()));
}

bool PositionEntryDialog::counterpartyCountry(bool clearRefused) {
    const QString codigo = Ed_Contraparte->currentText().trimmed();
    const double item = DM_Identidad_Direccion().default_direccion(codigo, fecha_);
    const QString pais =
        DM_Paises().Pais_Para_CodGeo(DM_Identidad_Direccion().Codigo_Geo_IdDir(codigo, item)).trimmed();
    QString refusal;
    if (pais.isEmpty()) {
        refusal = QStringLiteral(" Error en Dirección, No Existe Pais para Contraparte : ") + codigo;
    } else if (!hasSuperEquivalence(QStringLiteral("PAISES"), pais, fecha_)) {
        refusal = QStringLiteral("No existe Código de Equivalencia(SUPER) Para Pais :") + pais;
    }
    if (refusal.isEmpty()) {
        Ed_Nacionalidad->setText(pais);
        return true;
    }
    bCerrar = false;
    session::reg::refuse(windowTitle(), refusal);
    if (clearRefused) {
        lookedUp_.clear();
        Ed_Contraparte->setEditText(QString());
    }
    return false;
}

bool PositionEntryDialog::commonChecks() {
    using session::fields::isBlank;
    using session::fields::numberOf;
    using session::reg::refuse;
    const QString title = windowTitle();
    if (!session::fields::checkFields(this, title))
        return false;
    const auto zero = [](const QLineEdit* field) { return numberOf(field).value_or(0) == 0; };
    if (Ed_Instrumento->currentText().trimmed().isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Instrumento"), Ed_Instrumento);
    if (zero(ed_Folio_Interno))
        return refuse(title, QStringLiteral(" Debe Ingresar Folio Interno"), ed_Folio_Interno);
    if (zero(ed_Item_omd))
        return refuse(title, QStringLiteral(" Debe Ingresar Item"), ed_Item_omd);
    if (isBlank(Ed_FechaCompra))
        return refuse(title, QStringLiteral(" Debe Ingresar Fecha de Compra"), Ed_FechaCompra);
    if (isBlank(Ed_FechaVcto))
        return refuse(title, QStringLiteral(" Debe Ingresar Fecha de Vencimiento"), Ed_FechaVcto);
    if (*session::fields::dateOf(Ed_FechaCompra) > *session::fields::dateOf(Ed_FechaVcto))
        return refuse(title, QStringLiteral("Fecha de Compra Incorrecta"), Ed_FechaCompra);
    if (zero(Ed_Plazo))
        return refuse(title, QStringLiteral(" Debe Ingresar Plazo"), Ed_Plazo);
    if (Ed_Contraparte->currentText().trimmed().isEmpty() || ed_NombreContraparte->text().trimmed().isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Contraparte"), Ed_Contraparte);
    if (Ed_Nacionalidad->text().trimmed().isEmpty())
        return refuse(title, QStringLiteral(" Ed_Nacionalidad Incorrecta"));
    if (Ed_Relacionado->currentText().trimmed().isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Relacion"), Ed_Relacionado);
    if (riskRequired_ && Ed_ClasifRiesgo->currentText().trimmed().isEmpty())
        return refuse(title, QStringLiteral(" Debe Ingresar Clasifiacion de Riesgo"), Ed_ClasifRiesgo);
    return true;
}

bool PositionEntryDialog::instrumentEquivalence() {
    const QString instrumento = Ed_Instrumento->currentText().trimmed();
    QString equivalencia;
    DM_ComunInversiones().Busca_Equivalencia(QStringLiteral("SUPER"), QStringLiteral("INSTRUM"), instrumento,
                                             fecha_, equivalencia);
    if (!equivalencia.trimmed().isEmpty())
        return true;
    return session::reg::refuse(
        windowTitle(),
        QStringLiteral("No existe Código de Equivalencia(SUPER) Para Instrumento :") + instrumento,
        Ed_Instrumento);
}

bool PositionEntryDialog::currencyEquivalence(QComboBox* field, const QString& message) {
    const QString moneda = field->currentText().trimmed();
    if (moneda.isEmpty() || hasSuperEquivalence(QStringLiteral("MONEDA"), moneda, fecha_))
        return true;
    return session::reg::refuse(windowTitle(), message + moneda, field);
}

void PositionEntryDialog::ownPortfolioName() {
    if (ed_Cartera->currentText().trimmed().isEmpty())
        ed_NombreCartera->setText(kCarteraPropia);
}

}  // namespace circular1743
