#include "annexes_var/accounting/TFrmParametros_Cont.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "core/db/Query.h"
#include "session/dialogs/DialogButtons.h"
#include "session/dialogs/ModalDialog.h"
#include "session/lookups/LookupSupport.h"

namespace {

QComboBox* codeBox(QWidget* parent, const QString& name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setMaxLength(10);
    // Codes are upper case: what is typed is turned so as it is typed.
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, box, [box](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text) {
            const int cursor = box->lineEdit()->cursorPosition();
            box->lineEdit()->setText(upper);
            box->lineEdit()->setCursorPosition(cursor);
        }
    });
    auto* view = new QTableView(box);
    view->horizontalHeader()->setVisible(true);
    view->verticalHeader()->setVisible(false);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    box->setView(view);
    return box;
}

// The code and description of each row of the statement, the code first: the box returns it.
void fillCodes(QComboBox* box, const QString& sql, const QString& codeTitle, const QString& descTitle) {
    core::Query q = session::lookups::prepareOnMainDb(sql);
    q.exec();
    auto* model = new QStandardItemModel(0, 2, box);
    model->setHorizontalHeaderLabels({codeTitle, descTitle});
    while (q.next()) {
        model->appendRow({new QStandardItem(q.asString(0).trimmed()), new QStandardItem(q.asString(1))});
    }
    const QString text = box->currentText();
    box->setModel(model);
    box->setModelColumn(0);
    auto* view = static_cast<QTableView*>(box->view());
    view->setColumnWidth(0, 80);
    view->setColumnWidth(1, 360);
    box->setEditText(text);
}

}  // namespace

TFrmParametros_Cont::TFrmParametros_Cont(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FrmParametros_Cont"));
    setWindowTitle(QStringLiteral("PARAMETROS CONTABLES"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    EditValor1 = codeBox(this, QStringLiteral("EditValor1"));
    Editvalor2 = codeBox(this, QStringLiteral("Editvalor2"));
    auto* titulo1 = new QLabel(QStringLiteral("TIPO CONTABILIDAD :"), this);
    titulo1->setObjectName(QStringLiteral("Label_Titulo_1"));
    auto* titulo2 = new QLabel(QStringLiteral("CLASIFICACION CONTABLE :"), this);
    titulo2->setObjectName(QStringLiteral("Label_Titulo_2"));
    form->addRow(titulo1, EditValor1);
    form->addRow(titulo2, Editvalor2);
    layout->addLayout(form);
    QDialogButtonBox* buttons = session::acceptCancelButtons(this);
    session::acceptButton(buttons)->setObjectName(QStringLiteral("BTN_Aceptar"));
    session::cancelButton(buttons)->setObjectName(QStringLiteral("BTN_Cancelar"));
    layout->addWidget(buttons);
    resize(374, 172);
}

void TFrmParametros_Cont::FormShow(const QString& valor1, const QString& valor2) {
    fillCodes(
        EditValor1,
        QStringLiteral("SELECT COD_DETAIL, DESC_DETAIL FROM YQ_SYS_COD_DET WHERE COD_GENERAL = 'TIPCONTAB'"
                       " ORDER BY COD_DETAIL"),
        QStringLiteral("COD_DETAIL"), QStringLiteral("DESC_DETAIL"));
    fillCodes(Editvalor2,
              QStringLiteral(
                  "SELECT CODIGO_OBJETO, DESCRIPCION_OBJETO FROM YQ_SYS_CLASIFICA ORDER BY CODIGO_OBJETO"),
              QStringLiteral("CODIGO_OBJETO"), QStringLiteral("DESCRIPCION_OBJETO"));
    EditValor1->setEditText(valor1);
    Editvalor2->setEditText(valor2);
}

void leer_param_proceso(QString& sTipo_Contabilidad, QString& sClasificacion, bool& xcambio) {
    TFrmParametros_Cont dialog;
    dialog.FormShow(sTipo_Contabilidad, sClasificacion);
    xcambio = session::execModal(dialog) == QDialog::Accepted;
    if (xcambio) {
        sTipo_Contabilidad = dialog.EditValor1->currentText().toUpper();
        sClasificacion = dialog.Editvalor2->currentText().toUpper();
    }
}
