#pragma once
// The widget classes, and the list model, that the windows' headers name by pointer only.

class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace reports {
class MemTableModel;
}
