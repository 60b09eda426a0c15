#include "circular1835/b1/registers/RegisterInputs.h"

#include <QHBoxLayout>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "circular1835/b1/registers/FundClassRegister.h"
#include "core/Strings.h"
#include "core/db/MemTable.h"
#include "session/register/RegisterChecks.h"

namespace circular1835 {

std::optional<double> numberOf(const QString& text) {
    bool ok = false;
    const double value = core::ParseNumber(text, u'.', &ok);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<QString> canonicalFolio(const QString& text) {
    const std::optional<double> value = numberOf(text);
    if (!value) return std::nullopt;
    return core::FormatGeneral(*value, u'.');
}

namespace {

void refuseConversion(const QString& text, const QString& title, QWidget* focus) {
    session::reg::refuse(title, QStringLiteral("'%1' no es un número válido").arg(text), focus);
}

}  // namespace

std::optional<QString> canonicalFolioOrRefuse(const QString& text, const QString& title, QWidget* focus) {
    std::optional<QString> folio = canonicalFolio(text);
    if (!folio) refuseConversion(text, title, focus);
    return folio;
}

std::optional<double> numberOrRefuse(const QString& text, const QString& title, QWidget* focus) {
    const std::optional<double> value = numberOf(text);
    if (!value) refuseConversion(text, title, focus);
    return value;
}

QString codeOf(const QComboBox* box) {
    return core::UpperCase(box->currentText().trimmed());
}

QComboBox* codeBox(QWidget* parent, const QString& objectName, const QString& title, int maxLength) {
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setMaxLength(maxLength);
    QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, box, [box, title] {
        const QString code = codeOf(box);
        if (code.isEmpty() || box->findText(code) >= 0) return;
        session::reg::refuse(title, QStringLiteral("¡Código Incorrecto!"));
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    });
    return box;
}

bool itemGiven(const QString& folio, double item) {
    const QString title = QStringLiteral("ERROR AL GRABAR");
    if (folio.isEmpty()) return session::reg::refuse(title, QStringLiteral("Debe ingresar Folio de OMD"));
    // An item is a positive whole number: the edits admit digits only, so zero (or none) is what
    // this refuses.
    if (item <= 0) return session::reg::refuse(title, QStringLiteral("Debe ingresar Item de Folio"));
    return true;
}

std::optional<QString> purchasedItem(const QString& empresa, const QString& folio, double item, const QString& itemText) {
    std::optional<QString> transaccion = purchaseTransaction(empresa, folio, item);
    if (!transaccion)
        session::reg::refuse(QStringLiteral("ERROR AL GRABAR"), QStringLiteral(" Folio : ") + folio + QStringLiteral(" Item : ") +
                                                                      itemText + QStringLiteral(" No Existe"));
    return transaccion;
}

void showChosenItem(core::MemTable& shown, QLineEdit* folioEdit, QLineEdit* itemEdit, const QString& folio, double item) {
    const QString canonical = canonicalFolio(folio).value_or(folio.trimmed());
    folioEdit->setText(canonical);
    itemEdit->setText(core::FormatGeneral(item, u'.'));
    if (shown.state() == core::MemTable::State::Browse) shown.edit();
    shown.field(QStringLiteral("Folio_Interno")).setValue(canonical);
    shown.field(QStringLiteral("Item_Omd")).setValue(item);
}

ShownItem shownItem(core::MemTable& shown) {
    shown.first();
    return {shown.field(QStringLiteral("Empresa")).asString(), shown.field(QStringLiteral("Transaccion")).asString(),
            shown.field(QStringLiteral("Folio_Interno")).asString(), shown.field(QStringLiteral("Item_Omd")).asFloat()};
}

void deleteItemRow(const QString& table, const std::function<void()>& deleteKey) {
    session::reg::refuseOnError(QStringLiteral("ERROR de BASE de DATOS"),
                                QStringLiteral("Error al Borrar Registro de Tabla ") + table, deleteKey);
}

void replaceItemRow(const QString& table, const std::function<void()>& deleteKey, const std::function<void()>& insertRow) {
    deleteItemRow(table, deleteKey);
    session::reg::refuseOnError(QStringLiteral("ERROR AL GRABAR"), QStringLiteral("Error al Insertar Registro en Tabla ") + table,
                                insertRow);
}

QPushButton* namedButton(QWidget* parent, const char* objectName, const QString& caption, const QString& hint) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(objectName));
    if (!hint.isEmpty()) b->setToolTip(hint);
    return b;
}

RecordButtons recordButtons(QWidget* parent, const RecordHints& hints) {
    RecordButtons b;
    b.insertar = namedButton(parent, "BTN_Insertar", QStringLiteral("Insertar"), hints.insertar);
    b.eliminar = namedButton(parent, "BTN_Eliminar", QStringLiteral("Eliminar"), hints.eliminar);
    b.modificar = namedButton(parent, "BTN_Modificar", QStringLiteral("Modificar"), hints.modificar);
    b.confirma = namedButton(parent, "BTN_Confirma", QStringLiteral("Confirmar"), hints.confirma);
    b.cancela = namedButton(parent, "BTN_Cancela", QStringLiteral("Cancelar"), hints.cancela);
    b.salir = namedButton(parent, "BTN_Salir", QStringLiteral("Salir"));
    b.bar = new QHBoxLayout;
    for (QPushButton* button : {b.insertar, b.eliminar, b.modificar, b.confirma, b.cancela}) b.bar->addWidget(button);
    b.bar->addStretch();
    b.bar->addWidget(b.salir);
    return b;
}

}  // namespace circular1835
