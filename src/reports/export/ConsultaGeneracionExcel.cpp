#include "reports/export/ConsultaGeneracionExcel.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "caches/DM_FuncionesMemory.h"
#include "core/QtUi.h"
#include "core/Ui.h"
#include "session/DM_Variables_Menu.h"

namespace {

const QString kCaption = QStringLiteral("Genera Excel");
const QString kDirectCaption = QStringLiteral("Traspaso directo a  Excel          ");
const QString kTextCaption = QStringLiteral("Generación de archivo de texto");
const QString kCheckCaption = QStringLiteral("Siempre consultar cuando suceda esto");

// Companies with the implication "EXCEL" always keep being asked.
bool CheckBoxHidden() {
    return DM_FuncionesMemory().transaccion_implica_Mem(DM_Variables_Menu().sEmpresa_Usuario,
                                                        QStringLiteral("EXCEL"));
}

// The program's own windows are shown only under the program's Ui; tests and headless runs
// install another one and are asked through it.
bool ProgramDialogs() {
    return core::currentUi() == nullptr &&
           qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

namespace ConsultaGeneracionExcel {

bool Consulta_Genera_Excel(int xMaxRegs, bool& bConsulta, bool& bSalir) {
    bSalir = false;
    if (ProgramDialogs()) {
        if (core::refusedDuringRun()) {
            bSalir = true;
            return false;
        }
        TfrmConsultaGeneraExcel dialog(xMaxRegs, QApplication::activeWindow());
        const int answer = dialog.exec();
        bConsulta = dialog.siempreConsultar();
        bSalir = answer != TfrmConsultaGeneraExcel::Directo && answer != TfrmConsultaGeneraExcel::Texto;
        return answer == TfrmConsultaGeneraExcel::Directo;
    }
    const int answer = core::ui().choice(kCaption, TfrmConsultaGeneraExcel::memoText(xMaxRegs),
                                         {kDirectCaption, kTextCaption});
    bConsulta = true;  // the check box opens ticked
    if (answer < 0) {
        bSalir = true;
        return false;
    }
    if (!CheckBoxHidden()) {
        bConsulta = core::ui().question(kCaption, kCheckCaption, true);
    }
    return answer == 0;
}

}  // namespace ConsultaGeneracionExcel

TfrmConsultaGeneraExcel::TfrmConsultaGeneraExcel(int maxRegs, QWidget* parent)
    : QDialog(parent), maxRegs_(maxRegs) {
    setObjectName(QStringLiteral("frmConsultaGeneraExcel"));
    setWindowTitle(kCaption);
    setModal(true);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    memo_->setFrameShape(QFrame::NoFrame);
    memo_->setFocusPolicy(Qt::NoFocus);
    memo_->setMinimumSize(380, 130);

    btnDirecto_ = new QPushButton(kDirectCaption, this);
    btnDirecto_->setObjectName(QStringLiteral("BitBtn1"));
    btnTexto_ = new QPushButton(kTextCaption, this);
    btnTexto_->setObjectName(QStringLiteral("BitBtn2"));
    btnTexto_->setDefault(true);
    btnTexto_->setAutoDefault(true);
    chkConsulta_ = new QCheckBox(kCheckCaption, this);
    chkConsulta_->setObjectName(QStringLiteral("CheckBox1"));
    chkConsulta_->setChecked(true);

    connect(btnDirecto_, &QPushButton::clicked, this, [this] { done(Directo); });
    connect(btnTexto_, &QPushButton::clicked, this, [this] { done(Texto); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnDirecto_);
    buttons->addWidget(btnTexto_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
    layout->addLayout(buttons);
    layout->addWidget(chkConsulta_);
}

QString TfrmConsultaGeneraExcel::memoText(int maxRegs) {
    return QStringList{QStringLiteral("El archivo a generar tiene mas de ") + QString::number(maxRegs) +
                           QStringLiteral(" registros."),
                       QString(),
                       QStringLiteral("El proceso de traspaso a Excel podria tomar mucho tiempo"),
                       QStringLiteral("por lo cual es recomendable generar un archivo de texto"),
                       QStringLiteral("que puede ser importado posteriormente a Excel."),
                       QString(),
                       QStringLiteral("¿Desea de todas formas realizar el traspaso directo?")}
        .join(QLatin1Char('\n'));
}

bool TfrmConsultaGeneraExcel::siempreConsultar() const {
    return chkConsulta_->isChecked();
}

void TfrmConsultaGeneraExcel::keyPressEvent(QKeyEvent* event) {
    // The text button is the cancel button too: Esc answers it instead of closing the question.
    // Enter already presses the default (or the focused) button.
    if (event->key() == Qt::Key_Escape) {
        done(Texto);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmConsultaGeneraExcel::showEvent(QShowEvent* event) {
    if (CheckBoxHidden()) {
        chkConsulta_->setVisible(false);  // stays ticked
    }
    memo_->setPlainText(memoText(maxRegs_));
    QTextCursor cursor(memo_->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
    if (const QScreen* screen = this->screen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}
