#include "cnsf/registers/DatedValueRegister.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/DbError.h"
#include "session/DM_Comun.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"

namespace cnsf {

namespace {

QPushButton* toolButton(QWidget* parent, QHBoxLayout* bar, const char* name, const QString& text,
                        const QString& hint) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(hint);
    bar->addWidget(button);
    return button;
}

}  // namespace

DatedValueRegister::DatedValueRegister(const RegisterWindow& window, QWidget* parent)
    : QWidget(parent), window_(window) {
    setObjectName(window.objectName);
    setWindowTitle(window.caption);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    BTN_Insertar = toolButton(this, bar, "BTN_Insertar", QStringLiteral("Insertar"),
                              QStringLiteral("Insertar | Inserta nuevo registro en la tabla"));
    BTN_Eliminar = toolButton(this, bar, "BTN_Eliminar", QStringLiteral("Eliminar"),
                              QStringLiteral("Eliminar |Elimina Registros de la tabla"));
    BTN_Modificar = toolButton(this, bar, "BTN_Modificar", QStringLiteral("Editar"),
                               QStringLiteral("Editar | Modifica Registro activo"));
    BTN_Confirmar = toolButton(this, bar, "BTN_Confirmar", QStringLiteral("Confirmar"),
                               QStringLiteral("Confirnar | Confirma modificación realizada"));
    BTN_Cancelar = toolButton(this, bar, "BTN_Cancelar", QStringLiteral("Cancelar"),
                              QStringLiteral("Cancelar | Cancela Modo Insertar o Editar"));
    bar->addStretch();
    BTN_Salir = toolButton(this, bar, "BTN_Salir", QStringLiteral("Salir"), QStringLiteral("Salir"));
    layout->addLayout(bar);
    fields_ = new QGridLayout;
    layout->addLayout(fields_);
    layout->addStretch();

    BTN_Busca_Tipo_Emisor = new QPushButton(QStringLiteral("Buscar"), this);
    BTN_Busca_Tipo_Emisor->setObjectName(QStringLiteral("BTN_Busca_Tipo_Emisor"));
    BTN_Busca_Tipo_Emisor->setToolTip(QStringLiteral("Busca Registros anteriores"));
    fecha_desde =
        session::fields::dateField(this, QStringLiteral("fecha_desde"), QStringLiteral("Fecha Desde"));
    fecha_hasta =
        session::fields::dateField(this, QStringLiteral("fecha_hasta"), QStringLiteral("Fecha Hasta"));

    connect(BTN_Insertar, &QPushButton::clicked, this, &DatedValueRegister::BTN_InsertarClick);
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { BTN_EliminarClick(); });
    connect(BTN_Modificar, &QPushButton::clicked, this, &DatedValueRegister::BTN_ModificarClick);
    connect(BTN_Confirmar, &QPushButton::clicked, this, [this] { BTN_ConfirmarClick(); });
    connect(BTN_Cancelar, &QPushButton::clicked, this, &DatedValueRegister::BTN_CancelarClick);
    connect(BTN_Salir, &QPushButton::clicked, this, &QWidget::close);
    connect(BTN_Busca_Tipo_Emisor, &QPushButton::clicked, this,
            &DatedValueRegister::BTN_Busca_Tipo_EmisorClick);

    editor_.show = [this](State s) { showState(s); };
    editor_.clear = [this] { resetFields(); };
    editor_.validate = [this] {
        if (!session::fields::checkField(fecha_desde, window_.caption) ||
            !session::fields::checkField(fecha_hasta, window_.caption) || !valida_Datos())
            return false;
        saving_ = rowOnScreen();
        // Only a new record can collide with a stored key: a modification keeps its key.
        if (editor_.state() == State::Inserting && Existe_Equivalencia(saving_))
            return refuse(QStringLiteral("Definición ya existe en la base de datos"));
        return true;
    };
    editor_.storeReady = [this] { return ownerChecked(); };
}

void DatedValueRegister::addRow(const QString& label, QWidget* field, QWidget* button) {
    const int row = fields_->rowCount();
    fields_->addWidget(new QLabel(label, this), row, 0);
    fields_->addWidget(field, row, 1);
    if (button)
        fields_->addWidget(button, row, 2);
}

bool DatedValueRegister::refuse(const QString& text) const {
    return session::reg::refuse(window_.caption, text);
}

void DatedValueRegister::FormCreate() {
    bool ejecuta = false, inserta = false, elimina = false, modifica = false;
    try {
        DM_Comun().valida_permiso(DM_Variables_Menu().sEmpresa_Usuario, DM_Variables_Menu().sperfil_usuario,
                                  window_.rightsProgram, ejecuta, inserta, elimina, modifica);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
    }
    BTN_Insertar->setEnabled(inserta);
    BTN_Eliminar->setEnabled(elimina);
    BTN_Modificar->setEnabled(modifica);
    editor_.cancel();
}

void DatedValueRegister::showState(State state) {
    const bool inserting = state == State::Inserting;
    const bool open = inserting || state == State::Editing;
    for (QWidget* field : keyFields())
        field->setEnabled(inserting);
    fecha_desde->setEnabled(inserting);
    valueField()->setEnabled(open);
    fecha_hasta->setEnabled(open);
    BTN_Busca_Tipo_Emisor->setEnabled(!open);
}

void DatedValueRegister::resetFields() {
    clearOwnFields();
    fecha_desde->setText(QStringLiteral("01/01/1900"));
    fecha_hasta->clear();
}

void DatedValueRegister::BTN_InsertarClick() {
    editor_.cancel();
    editor_.beginInsert();
}

void DatedValueRegister::BTN_ModificarClick() {
    if (mainKey()->text().trimmed().isEmpty()) {
        core::ui().information(window_.caption, QStringLiteral("¡No existe Registro a Editar.!"));
        return;
    }
    // A record being inserted is not yet stored: its key stays open until it is.
    editor_.beginEdit();
}

void DatedValueRegister::BTN_CancelarClick() {
    editor_.cancel();
}

bool DatedValueRegister::BTN_ConfirmarClick() {
    if (editor_.state() == State::Browse) {
        // A record found by the search is rewritten as it is shown.
        editor_.beginEdit();
    } else if (!editor_.open()) {
        valida_Datos();
        return false;
    }
    return editor_.save([this](core::Database& db) {
        deleteDatedValue(db, window_.table, saving_);
        insertDatedValue(db, window_.table, saving_);
    });
}

bool DatedValueRegister::BTN_EliminarClick() {
    if (mainKey()->text().trimmed().isEmpty()) {
        core::ui().information(window_.caption, QStringLiteral("¡No existe Registro a Eliminar.!"));
        return false;
    }
    const DatedValue key = rowOnScreen();
    return editor_.remove(
        window_.caption, QStringLiteral("¿Confirma eliminación del registro?"),
        [&](core::Database& db) { deleteDatedValue(db, window_.table, key); }, false,
        session::reg::RecordEditor::DeleteFrom::AnyState);
}

bool DatedValueRegister::Existe_Equivalencia(const DatedValue& row) const {
    return datedValueExists(window_.table, row);
}

bool DatedValueRegister::ownerChecked() const {
    if (DM_Variables_Menu().sDriver != QLatin1String("MSSQL"))
        return true;
    QString table = window_.table.table;
    if (DM_Comun().pone_owner_MSSQL(table))
        return true;
    DM_Comun().MensajeBox(QStringLiteral("Sistema"), QStringLiteral("Error en definición de tabla ") + table);
    return false;
}

void DatedValueRegister::BTN_Busca_Tipo_EmisorClick() {
    if (!ownerChecked())
        return;
    QList<DatedValue> rows;
    try {
        rows = readDatedValues(window_.table);
    } catch (const core::DbError& error) {
        DM_Comun().ShowError(error);
        return;
    }
    QStringList titles;
    QStringList dateTitles;
    for (const SearchColumn& column : window_.searchColumns) {
        titles << column.title;
        if (column.date)
            dateTitles << column.title;
    }
    QList<QVariantList> shown;
    for (const DatedValue& row : rows) {
        QVariantList values;
        for (const QString& key : row.keys)
            values << key;
        values << row.desde << searchValue(row);
        shown << values;
    }
    const std::optional<int> chosen =
        session::chooseRow(QStringLiteral("Busca Equivalencias "), titles, shown, dateTitles);
    if (!chosen)
        return;
    const DatedValue& row = rows[*chosen];
    editor_.cancel();
    showOwnFields(row);
    fecha_desde->setText(core::DateToStr(row.desde));
    // A row without an end date shows none, never the one of the record shown before.
    fecha_hasta->setText(row.hasta == core::kNullDate ? QString() : core::DateToStr(row.hasta));
    editor_.browse();
}

}  // namespace cnsf
