#include "tsa/annex4/TfrmAnexo4_reserva.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Ui.h"
#include "core/db/Database.h"
#include "core/db/Query.h"
#include "session/DM_Variables_Menu.h"
#include "session/dialogs/TFrmBusqueda.h"
#include "session/fields/NumberText.h"
#include "session/fields/TypedField.h"
#include "session/register/RegisterChecks.h"

namespace tsa::annex4 {

namespace {

QPushButton* button(QWidget* owner, QHBoxLayout* bar, const char* name, const QString& text,
                    const QString& hint) {
    auto* b = new QPushButton(text, owner);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(hint);
    bar->addWidget(b);
    return b;
}

const char* const kColumns[] = {"RT_TSA", "PATRIMONIO_NETO", "RT_EEFF", "RESERVA_VALOR_FONDO",
                                "TOTAL_ACTIVOS_TSA"};

// The company's row of the period, dropped before it is written again or when it is deleted.
void deletePeriod(core::Database& db, const QString& empresa, TDateTime periodo) {
    core::Query del = db.query();
    del.prepare(
        QStringLiteral("DELETE FROM YQ_SUP_TSA_RESTECPAT WHERE EMPRESA = :empresa AND PERIODO = :periodo"));
    del.bind(QStringLiteral(":empresa"), empresa);
    del.bindDate(QStringLiteral(":periodo"), periodo);
    del.exec();
}

}  // namespace

TfrmAnexo4_reserva::TfrmAnexo4_reserva(TDateTime periodo, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmAnexo4_reserva"));
    setWindowTitle(QStringLiteral("Mantenedor de Reservas Técnicas y Patrimonio"));
    auto* bar = new QHBoxLayout;
    BTN_Insertar = button(this, bar, "BTN_Insertar", QStringLiteral("Insertar"),
                          QStringLiteral("Inserta nuevo registro en la tabla"));
    BTN_Eliminar = button(this, bar, "BTN_Eliminar", QStringLiteral("Eliminar"),
                          QStringLiteral("Elimina Registros de la tabla"));
    BTN_Modificar = button(this, bar, "BTN_Modificar", QStringLiteral("Editar"),
                           QStringLiteral("Modifica Registro activo"));
    BTN_Confirmar = button(this, bar, "BTN_Confirmar", QStringLiteral("Confirnar"),
                           QStringLiteral("Confirma modificación realizada"));
    BTN_Cancelar = button(this, bar, "BTN_Cancelar", QStringLiteral("Cancelar"),
                          QStringLiteral("Cancela Modo Insertar o Editar"));
    bar->addStretch();
    btnCC = button(this, bar, "btnCC", QStringLiteral("Cerrar"), QString());

    edFecha_Periodo =
        session::fields::dateField(this, QStringLiteral("edFecha_Periodo"), QStringLiteral("Periodo"));
    BTN_Busca_Periodo = new QPushButton(QStringLiteral("..."), this);
    BTN_Busca_Periodo->setObjectName(QStringLiteral("BTN_Busca_Periodo"));
    const auto monto = [this](const char* name, const QString& label) {
        return session::fields::numberField(this, QLatin1String(name), label);
    };
    DBE_Total_Reserva = monto("DBE_Total_Reserva", QStringLiteral("Total Reservas Tecnicas UF"));
    DBE_Patrimonio = monto("DBE_Patrimonio", QStringLiteral("Patrimonio Neto UF"));
    DBE_Monto_Reserva = monto("DBE_Monto_Reserva", QStringLiteral("Monto Reservas Técnicas UF"));
    DBE_Reserva_Valor = monto("DBE_Reserva_Valor", QStringLiteral("Reservas Valor Fondo UF"));
    DBE_Monto_Total = monto("DBE_Monto_Total", QStringLiteral("Monto Total Activos UF"));

    auto* periodoRow = new QHBoxLayout;
    periodoRow->addWidget(edFecha_Periodo, 1);
    periodoRow->addWidget(BTN_Busca_Periodo);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Periodo:"), periodoRow);
    form->addRow(QStringLiteral("Total Reservas Tecnicas UF:"), DBE_Total_Reserva);
    form->addRow(QStringLiteral("Patrimonio Neto UF:"), DBE_Patrimonio);
    form->addRow(QStringLiteral("Monto Reservas Técnicas UF:"), DBE_Monto_Reserva);
    form->addRow(QStringLiteral("Reservas Valor Fondo UF:"), DBE_Reserva_Valor);
    form->addRow(QStringLiteral("Monto Total Activos UF:"), DBE_Monto_Total);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addLayout(form);
    layout->addStretch();

    connect(BTN_Busca_Periodo, &QPushButton::clicked, this, &TfrmAnexo4_reserva::BTN_Busca_PeriodoClick);
    connect(BTN_Insertar, &QPushButton::clicked, this, &TfrmAnexo4_reserva::BTN_InsertarClick);
    connect(BTN_Modificar, &QPushButton::clicked, this, &TfrmAnexo4_reserva::BTN_ModificarClick);
    connect(BTN_Confirmar, &QPushButton::clicked, this, [this] { BTN_ConfirmarClick(); });
    connect(BTN_Eliminar, &QPushButton::clicked, this, [this] { BTN_EliminarClick(); });
    connect(BTN_Cancelar, &QPushButton::clicked, this, &TfrmAnexo4_reserva::BTN_CancelarClick);
    connect(btnCC, &QPushButton::clicked, this, &QWidget::close);

    using State = session::reg::RecordEditor::State;
    editor_.show = [this](State) {
        for (QLineEdit* m : montos())
            m->setEnabled(editor_.open());
        BTN_Busca_Periodo->setEnabled(!editor_.open());
    };
    // The period stays: a new record is usually for the date the window was opened with.
    editor_.clear = [this] {
        for (QLineEdit* m : montos())
            m->setText(QStringLiteral("0"));
    };
    editor_.validate = [this] { return session::fields::checkFields(this, windowTitle()); };
    editor_.cancel();
    if (periodo != 0)
        edFecha_Periodo->setText(core::DateToStr(periodo));
    edFecha_Periodo->setFocus();
}

QList<QLineEdit*> TfrmAnexo4_reserva::montos() const {
    return {DBE_Total_Reserva, DBE_Patrimonio, DBE_Monto_Reserva, DBE_Reserva_Valor, DBE_Monto_Total};
}

void TfrmAnexo4_reserva::BTN_Busca_PeriodoClick() {
    session::SearchQuery search;
    search.caption = QStringLiteral("Busca Reserva");
    search.sql = QStringLiteral(
        "SELECT PERIODO, PATRIMONIO_NETO AS \"PATRIMONIO NETO\", RESERVA_VALOR_FONDO AS \"RESERVA VALOR "
        "FONDO\","
        " RT_EEFF AS \"RESERVAS TECNICAS\", RT_TSA AS \"TOTAL RESERVA\","
        " TOTAL_ACTIVOS_TSA AS \"TOTAL ACTIVOS TSA\" FROM YQ_SUP_TSA_RESTECPAT ORDER BY PERIODO DESC");
    search.dateColumns = {QStringLiteral("PERIODO")};
    const std::optional<QVariantList> row = session::searchRow(search);
    if (!row || row->size() < 6)
        return;
    edFecha_Periodo->setText(core::DateToStr(core::FromQDate(row->at(0).toDate())));
    // The list's order is equity, fund value reserve, reserves, total reserve, total assets.
    DBE_Patrimonio->setText(session::fields::numberText(row->at(1).toDouble()));
    DBE_Reserva_Valor->setText(session::fields::numberText(row->at(2).toDouble()));
    DBE_Monto_Reserva->setText(session::fields::numberText(row->at(3).toDouble()));
    DBE_Total_Reserva->setText(session::fields::numberText(row->at(4).toDouble()));
    DBE_Monto_Total->setText(session::fields::numberText(row->at(5).toDouble()));
    editor_.browse();
}

void TfrmAnexo4_reserva::BTN_InsertarClick() {
    if (!editor_.beginInsert())
        return;
    edFecha_Periodo->setFocus();
}

void TfrmAnexo4_reserva::BTN_ModificarClick() {
    if (session::fields::isBlank(edFecha_Periodo)) {
        core::ui().information(QStringLiteral("Mantenedor de Reservas Técnicas y Patrimonio"),
                               QStringLiteral("¡No existe Registro a Editar.!"));
        return;
    }
    // A period typed by hand is edited as the record it names.
    if (editor_.state() == session::reg::RecordEditor::State::Empty)
        editor_.browse();
    editor_.beginEdit();
}

bool TfrmAnexo4_reserva::BTN_ConfirmarClick() {
    // The record on screen is written whatever the mode.
    if (!editor_.open()) {
        editor_.browse();
        editor_.beginEdit();
    }
    const TDateTime periodo = session::reg::fieldDate(edFecha_Periodo);
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    QList<double> valores;
    for (QLineEdit* m : montos())
        valores << session::reg::fieldAmount(m);
    // What is no date or number is refused by the checks before anything is written.
    return editor_.save([&](core::Database& db) {
        deletePeriod(db, empresa, periodo);
        core::Query ins = db.query();
        ins.prepare(QStringLiteral(
            "INSERT INTO YQ_SUP_TSA_RESTECPAT (EMPRESA, PERIODO, RT_TSA, PATRIMONIO_NETO, RT_EEFF,"
            " RESERVA_VALOR_FONDO, TOTAL_ACTIVOS_TSA) VALUES (:empresa, :periodo, :c0, :c1, :c2, :c3, :c4)"));
        ins.bind(QStringLiteral(":empresa"), empresa);
        ins.bindDate(QStringLiteral(":periodo"), periodo);
        for (int i = 0; i < valores.size(); ++i)
            ins.bind(QStringLiteral(":c%1").arg(i), valores[i]);
        ins.exec();
    });
}

bool TfrmAnexo4_reserva::BTN_EliminarClick() {
    if (session::fields::isBlank(edFecha_Periodo)) {
        core::ui().information(windowTitle(), QStringLiteral("¡No existe Registro a Eliminar!"));
        return false;
    }
    if (!session::fields::checkField(edFecha_Periodo, windowTitle()))
        return false;
    const TDateTime periodo = session::reg::fieldDate(edFecha_Periodo);
    const QString empresa = DM_Variables_Menu().sEmpresa_Usuario;
    const bool deleted = editor_.remove(
        windowTitle(), QStringLiteral("¿Confirma eliminación del registro?"),
        [&](core::Database& db) { deletePeriod(db, empresa, periodo); }, false,
        session::reg::RecordEditor::DeleteFrom::AnyState);
    if (deleted)
        BTN_CancelarClick();
    return deleted;
}

void TfrmAnexo4_reserva::BTN_CancelarClick() {
    editor_.cancel();
    edFecha_Periodo->clear();
    edFecha_Periodo->setFocus();
}

}  // namespace tsa::annex4
