/*
 * Builds the main window's widget tree in code and fills in its texts. setupUi works from the
 * outside in: a central grid with the controls in column 0 and the document view in column 1, then
 * a stack of pages, then their contents. Small factories in the unnamed namespace give widgets
 * their names, fonts and size rules. Once the widgets exist, connectLabels ties labels to fields,
 * and retranslateUi sets the texts and reads those ties to name fields for screen readers, so the
 * three steps must keep that order.
 */
#include "app/mainwindow_form.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QPalette>
#include <QSizePolicy>
#include <QSpacerItem>

namespace {

// Fonts of the form. Where Verdana or Courier New is missing, a close family stands in.
QFont verdana(int points, bool bold = false)
{
    QFont font;
    // Qt tries the families in the order given, and the style hint steers its choice when neither
    // is installed.
    font.setFamilies({ QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans") });
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points);
    // The weight is set even for normal text. Child widgets inherit whatever their own font leaves
    // unset, so without this line a radio button or label inside a bold group box would turn bold
    // too.
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// Sets only the size, so the family and weight come from the parent widget or the application
// font.
QFont defaultFamily(int points)
{
    QFont font;
    font.setPointSize(points);
    return font;
}

QFont courier(int points)
{
    QFont font;
    font.setFamilies({ QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono") });
    // The typewriter hint and the fixed pitch steer Qt to another monospaced font if neither
    // family is present. Text lined up with spaces, as the insert headings are, needs characters
    // of equal width.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSize(points);
    font.setWeight(QFont::Normal);
    return font;
}

// The parent owns the object and deletes it. For a layout, passing a widget as parent also
// installs the layout on that widget. The object name is more than a label: setupUi builds list
// names from the rail groups' names, and retranslateUi reads the rail number back out of them.
template <typename T, typename Parent> T *make(Parent *parent, const char *name)
{
    T *object = new T(parent);
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// A layout owned by a widget has 11-pixel margins; nested layouts have none.
template <typename T> T *ownLayout(QWidget *owner, const char *name, int spacing = 6)
{
    // Constructing the layout with the widget as parent installs it, and a widget holds just one
    // layout, so call this once per widget.
    T *layout = make<T>(owner, name);
    layout->setSpacing(spacing);
    layout->setContentsMargins(11, 11, 11, 11);
    return layout;
}

template <typename T> T *nestedLayout(const char *name, int spacing = 6)
{
    // Built without a parent, so nothing owns the layout until the caller passes it to addLayout,
    // as spaceRow and setupUi do.
    T *layout = new T();
    layout->setObjectName(QString::fromLatin1(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

// The width is a wish, not a minimum: an Expanding spacer grows into free room and can shrink to
// nothing. Its height of 20 is a floor, because the Minimum policy does not allow shrinking.
QSpacerItem *hSpacer(int width = 40)
{
    return new QSpacerItem(width, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Here the roles are swapped. Under the default policy the height may shrink to 0, while a policy
// without the shrink flag, such as MinimumExpanding, turns the height into a floor.
QSpacerItem *vSpacer(int height = 40, QSizePolicy::Policy policy = QSizePolicy::Expanding)
{
    return new QSpacerItem(20, height, QSizePolicy::Minimum, policy);
}

// A catalog list's width is its page's: its size hint leaves out the entries, whose longest
// (cached when the list is first shown) would otherwise widen the controls' column, on every
// page, and narrow the document view. Its popup still widens to the longest entry.
QComboBox *catalogCombo(QWidget *parent, const char *name)
{
    QComboBox *combo = make<QComboBox>(parent, name);
    combo->setFont(courier(10));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return combo;
}

// For lists stacked in a box layout. The insert lists use the other overload, because a grid needs
// a row and a column for each.
QComboBox *catalogCombo(QWidget *parent, QBoxLayout *layout, const char *name)
{
    QComboBox *combo = catalogCombo(parent, name);
    layout->addWidget(combo);
    return combo;
}

QGroupBox *pageGroup(QWidget *parent, QBoxLayout *pageLayout, const char *name)
{
    QGroupBox *group = make<QGroupBox>(parent, name);
    group->setFont(verdana(11, true));
    // AlignTop holds the group at its preferred height instead of letting it stretch over a share
    // of the page. The group has no layout yet; callers add one with ownLayout before filling it.
    pageLayout->addWidget(group, 0, Qt::AlignTop);
    return group;
}

// "Space Remaining:" header row of a rail group.
QLineEdit *spaceRow(QGroupBox *group, QVBoxLayout *groupLayout, const char *rowName, QLabel *&label,
    const char *labelName, const char *fieldName)
{
    // The row only places the label and the field, which are children of the group. The label goes
    // back through the reference parameter and the field as the result, so that setupUi can store
    // both in members.
    QHBoxLayout *row = nestedLayout<QHBoxLayout>(rowName);
    // The leading spacer pushes the label and its field to the right edge.
    row->addItem(hSpacer());
    label = make<QLabel>(group, labelName);
    label->setFont(verdana(10));
    row->addWidget(label);
    QLineEdit *field = make<QLineEdit>(group, fieldName);
    // A figure the program computes: it looks like a read-only field and Tab passes it by.
    field->setReadOnly(true);
    field->setFocusPolicy(Qt::NoFocus);
    QPalette palette = field->palette();
    // Setting a role without naming a colour group changes it for the active, inactive and
    // disabled states alike, so the field keeps the window's colour in each.
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    field->setPalette(palette);
    field->setMaximumWidth(60);
    field->setFont(verdana(11));
    row->addWidget(field);
    groupLayout->addLayout(row);
    return field;
}

QLabel *wizardLabel(QWidget *parent, const char *name)
{
    QLabel *label = make<QLabel>(parent, name);
    label->setFont(verdana(10));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // Gives labels in separate groups a common width, so that their fields line up. The value 155
    // is also what setupUi looks for when it widens labels whose text needs more; change both
    // together.
    label->setMinimumWidth(155);
    return label;
}

QSpinBox *wizardSpin(QWidget *parent, const char *name)
{
    QSpinBox *spin = make<QSpinBox>(parent, name);
    // QSpinBox clamps values to this range: setValue(120) would leave 96, and setValue(-1) would
    // leave 0.
    spin->setRange(0, 96);
    spin->setValue(0);
    spin->setMinimumSize(71, 21);
    spin->setFont(verdana(10));
    spin->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return spin;
}

// Gives a wizard control plain 10-point text, which overrides the bold font of a group around it.
// Labels made here have no 155-pixel minimum, so the widening pass in setupUi leaves them alone.
template <typename T> T *wizardWidget(QWidget *parent, const char *name)
{
    T *widget = make<T>(parent, name);
    widget->setFont(verdana(10));
    return widget;
}

QGridLayout *wizardGroup(
    QWidget *parent, QVBoxLayout *column, QGroupBox *&group, const char *name, const char *gridName)
{
    // The reference parameter is assigned first, so the caller's member already points at the
    // group when later statements use it as a parent.
    group = make<QGroupBox>(parent, name);
    group->setFont(verdana(10, true));
    column->addWidget(group);
    QGridLayout *grid = ownLayout<QGridLayout>(group, gridName);
    // Tighter rows than elsewhere, so that all five groups fit the window's height with the
    // fonts that stand in for Verdana.
    grid->setVerticalSpacing(2);
    // Replaces the 11-pixel margins just set by ownLayout. With 4 above and below, each group
    // saves 14 pixels, which makes 70 over the five groups.
    grid->setContentsMargins(11, 4, 11, 4);
    // Equal stretch shares spare width evenly among the label, field and note columns.
    for (int c = 0; c < 3; ++c)
        grid->setColumnStretch(c, 1);
    return grid;
}

} // namespace

namespace Ui {

// Creates its objects anew and installs layouts on them, so it must run once for a window. Texts
// stay blank along the way and the tabs get empty titles, since retranslateUi supplies them at the
// end.
void MainWindow::setupUi(QMainWindow *window)
{
    window->setObjectName(QStringLiteral("MainWindow"));
    window->resize(1600, 960);
    // The start size and the minimum are equal, so the window can grow but not shrink, and the
    // layouts below can count on 1600 by 960.
    window->setMinimumSize(1600, 960);

    centralWidget = make<QWidget>(window, "centralWidget");
    // Rows of this grid: 0 the buttons across both columns, 1 the separator, 2 the mode and
    // project row, 3 the page stack, 4 the version line. The document view fills column 1 from row
    // 1 to row 4, hence its row span of 4.
    gridLayout = ownLayout<QGridLayout>(centralWidget, "gridLayout");

    // Top row: file buttons, the catalog field, copy and print.
    topButtonLayout = nestedLayout<QHBoxLayout>("topButtonLayout");
    // Tab moves through widgets in the order they are created unless setTabOrder changes it, so
    // creating the controls in reading order is what makes the keyboard follow the screen.
    buttonClearAll = make<QPushButton>(centralWidget, "buttonClearAll");
    buttonOpen = make<QPushButton>(centralWidget, "buttonOpen");
    buttonSave = make<QPushButton>(centralWidget, "buttonSave");
    for (QPushButton *button : { buttonClearAll, buttonOpen, buttonSave }) {
        button->setFont(verdana(11));
        topButtonLayout->addWidget(button);
    }
    topButtonLayout->addItem(hSpacer(20));
    lineEditCatalog = make<QLineEdit>(centralWidget, "lineEditCatalog");
    lineEditCatalog->setFont(verdana(13));
    lineEditCatalog->setMinimumWidth(300);
    QSizePolicy catalogPolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The field has stretch 1 against the spacers' 0, so the spare width of the row goes to it and
    // the gaps stay near their given widths.
    catalogPolicy.setHorizontalStretch(1);
    lineEditCatalog->setSizePolicy(catalogPolicy);
    topButtonLayout->addWidget(lineEditCatalog);
    buttonAssemblyFromCatalog = make<QPushButton>(centralWidget, "buttonAssemblyFromCatalog");
    buttonAssemblyFromCatalog->setFont(verdana(11));
    buttonAssemblyFromCatalog->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    topButtonLayout->addWidget(buttonAssemblyFromCatalog);
    topButtonLayout->addItem(hSpacer(40));
    buttonSerialConvert = make<QPushButton>(centralWidget, "buttonSerialConvert");
    buttonSerialConvert->setFont(defaultFamily(11));
    topButtonLayout->addWidget(buttonSerialConvert);
    topButtonLayout->addItem(hSpacer(20));
    buttonCopy = make<QPushButton>(centralWidget, "buttonCopy");
    buttonCopy->setFont(verdana(11));
    buttonCopyBOM = make<QPushButton>(centralWidget, "buttonCopyBOM");
    buttonCopyBOM->setFont(defaultFamily(11));
    buttonPrint = make<QPushButton>(centralWidget, "buttonPrint");
    buttonPrint->setFont(verdana(11));
    for (QPushButton *button : { buttonCopy, buttonCopyBOM, buttonPrint }) {
        // These three start disabled, unlike the file buttons on the left, and are still disabled
        // when setupUi returns.
        button->setEnabled(false);
        topButtonLayout->addWidget(button);
    }
    gridLayout->addLayout(topButtonLayout, 0, 0, 1, 2);

    line = make<QFrame>(centralWidget, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    gridLayout->addWidget(line, 1, 0);

    textBrowser = make<QTextBrowser>(centralWidget, "textBrowser");
    textBrowser->setMinimumWidth(400);
    textBrowser->setFrameShape(QFrame::Box);
    textBrowser->setFrameShadow(QFrame::Plain);
    textBrowser->setLineWidth(1);
    // A long document scrolls; it is never taller than the window.
    textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Text wraps at the view's width. With no horizontal bar, an element too wide to wrap runs out
    // of sight.
    textBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The size hint follows the document, yet the minimum width of 400 set above stays the floor,
    // because an explicit minimum takes precedence over a hint.
    textBrowser->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    textBrowser->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    // The document is a sheet of paper whatever the desktop's colours: dark text on white.
    QPalette paper = textBrowser->palette();
    // The colours are set for each state, or the paper would change colour when the window loses
    // focus or the view is disabled.
    for (QPalette::ColorGroup group :
        { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        paper.setColor(group, QPalette::Base, Qt::white);
        paper.setColor(group, QPalette::Text, Qt::black);
        paper.setColor(group, QPalette::Link, QColor(0x00, 0x00, 0xEE));
        paper.setColor(group, QPalette::LinkVisited, QColor(0x55, 0x1A, 0x8B));
    }
    textBrowser->setPalette(paper);
    gridLayout->addWidget(textBrowser, 1, 1, 4, 1);

    // Mode buttons and the project field.
    locationLayout = nestedLayout<QHBoxLayout>("locationLayout");
    groupBoxTool = make<QGroupBox>(centralWidget, "groupBoxTool");
    groupBoxTool->setFont(verdana(11, true));
    groupBoxTool->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    horizontalLayout_3 = ownLayout<QHBoxLayout>(groupBoxTool, "horizontalLayout_3");
    radioButtonEnclosure = make<QRadioButton>(groupBoxTool, "radioButtonEnclosure");
    radioButtonStation = make<QRadioButton>(groupBoxTool, "radioButtonStation");
    radioButtonWallplate = make<QRadioButton>(groupBoxTool, "radioButtonWallplate");
    radioButtonInsert = make<QRadioButton>(groupBoxTool, "radioButtonInsert");
    // The buttons exclude one another because they share the parent groupBoxTool. A radio button
    // given another parent would no longer belong to the choice.
    for (QRadioButton *radio :
        { radioButtonEnclosure, radioButtonStation, radioButtonWallplate, radioButtonInsert }) {
        radio->setFont(verdana(11));
        horizontalLayout_3->addWidget(radio);
    }
    // Matches page 0, which setupUi selects at the end. The two have to agree, or the window opens
    // with a page that does not belong to its mode.
    radioButtonEnclosure->setChecked(true);
    locationLayout->addWidget(groupBoxTool);
    locationLayout->addItem(hSpacer(20));
    label_10 = make<QLabel>(centralWidget, "label_10");
    label_10->setFont(verdana(10));
    label_10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    locationLayout->addWidget(label_10);
    lineEditLocation = make<QLineEdit>(centralWidget, "lineEditLocation");
    locationLayout->addWidget(lineEditLocation);
    gridLayout->addLayout(locationLayout, 2, 0);

    verticalLayout_16 = nestedLayout<QVBoxLayout>("verticalLayout_16");
    // Pages are addressed by the order in which they are added: 0 the tabs, 1 the station page, 2
    // the empty insert page.
    stackedWidget = make<QStackedWidget>(centralWidget, "stackedWidget");
    verticalLayout_16->addWidget(stackedWidget);
    gridLayout->addLayout(verticalLayout_16, 3, 0);
    // Row 3 is the one row with a stretch, so extra window height goes to the pages while the rows
    // around them keep theirs.
    gridLayout->setRowStretch(3, 1);

    versionAboutLayout = nestedLayout<QHBoxLayout>("versionAboutLayout");
    labelVersion = make<QLabel>(centralWidget, "labelVersion");
    labelVersion->setFont(verdana(9, true));
    labelVersion->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    versionAboutLayout->addWidget(labelVersion);
    versionAboutLayout->addItem(hSpacer());
    pushButtonAbout = make<QPushButton>(centralWidget, "pushButtonAbout");
    pushButtonAbout->setFont(verdana(10));
    // An explicit hide outlasts the showing of the window: the button stays hidden until show or
    // setVisible(true) is called on it.
    pushButtonAbout->hide();
    versionAboutLayout->addWidget(pushButtonAbout);
    gridLayout->addLayout(versionAboutLayout, 4, 0);

    // Page 0: the four tabs.
    page = make<QWidget>(stackedWidget, "page");
    horizontalLayout_6 = ownLayout<QHBoxLayout>(page, "horizontalLayout_6");
    tabWidget = make<QTabWidget>(page, "tabWidget");
    tabWidget->setMinimumWidth(900);
    tabWidget->setFont(verdana(11));
    tabWidget->setAutoFillBackground(true);
    tabWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    horizontalLayout_6->addWidget(tabWidget);
    tab_wizard = make<QWidget>(tabWidget, "tab_wizard");
    tab_enclosure = make<QWidget>(tabWidget, "tab_enclosure");
    tab_rails = make<QWidget>(tabWidget, "tab_rails");
    tab_door = make<QWidget>(tabWidget, "tab_door");
    // The order fixes the tab numbers: 0 Wizard, 1 Enclosure, 2 Rails, 3 Door.
    // MainWindow::restoreAssemblyFile picks tab 1 by number, so a tab inserted ahead of Enclosure
    // would send it to the wrong one.
    tabWidget->addTab(tab_wizard, QString());
    tabWidget->addTab(tab_enclosure, QString());
    tabWidget->addTab(tab_rails, QString());
    tabWidget->addTab(tab_door, QString());
    stackedWidget->addWidget(page);

    // Enclosure tab.
    verticalLayout_5 = ownLayout<QVBoxLayout>(tab_enclosure, "verticalLayout_5");
    frameEnclosure = pageGroup(tab_enclosure, verticalLayout_5, "frameEnclosure");
    verticalLayout_2 = ownLayout<QVBoxLayout>(frameEnclosure, "verticalLayout_2", 0);
    comboBoxEnclosure = catalogCombo(frameEnclosure, verticalLayout_2, "comboBoxEnclosure");
    framePSU = pageGroup(tab_enclosure, verticalLayout_5, "framePSU");
    verticalLayout_3 = ownLayout<QVBoxLayout>(framePSU, "verticalLayout_3", 0);
    labelPSURailSpaceRemaining = spaceRow(framePSU, verticalLayout_3, "horizontalLayout", label_9,
        "label_9", "labelPSURailSpaceRemaining");
    comboBoxPSU_1 = catalogCombo(framePSU, verticalLayout_3, "comboBoxPSU_1");
    comboBoxPSU_2 = catalogCombo(framePSU, verticalLayout_3, "comboBoxPSU_2");
    comboBoxPSU_3 = catalogCombo(framePSU, verticalLayout_3, "comboBoxPSU_3");
    comboBoxPSU_4 = catalogCombo(framePSU, verticalLayout_3, "comboBoxPSU_4");
    comboBoxPSU_5 = catalogCombo(framePSU, verticalLayout_3, "comboBoxPSU_5");
    comboBoxPSU_6 = catalogCombo(framePSU, verticalLayout_3, "comboBoxPSU_6");
    comboBoxPSU_7 = catalogCombo(framePSU, verticalLayout_3, "comboBoxPSU_7");
    comboBoxPSU_8 = catalogCombo(framePSU, verticalLayout_3, "comboBoxPSU_8");
    // The supplies' load, under the supply rail.
    labelPowerLoad = make<QLabel>(framePSU, "labelPowerLoad");
    verticalLayout_3->addWidget(labelPowerLoad);
    // Takes up the height left under the groups, so that they stay together at the top of the tab.
    verticalLayout_5->addItem(vSpacer());

    // Rails tab.
    verticalLayout_10 = ownLayout<QVBoxLayout>(tab_rails, "verticalLayout_10");
    // One group per rail: its space row, then its six positions.
    struct RailGroup
    {
        // The table holds addresses of the form's own pointers, because the widgets do not exist
        // yet when it is filled. The loop creates them and stores them through these addresses.
        QGroupBox **group;
        const char *groupName;
        QVBoxLayout **layout;
        const char *layoutName, *rowName;
        QLabel **label;
        const char *labelName;
        QLineEdit **space;
        const char *spaceName;
        QComboBox **combos[6];
    };
    const RailGroup railGroups[] = {
        { &frameRail1, "frameRail1", &verticalLayout_6, "verticalLayout_6", "horizontalLayout_5",
            &label_13, "label_13", &labelRail1SpaceRemaining, "labelRail1SpaceRemaining",
            { &comboBoxRail1_1, &comboBoxRail1_2, &comboBoxRail1_3, &comboBoxRail1_4,
                &comboBoxRail1_5, &comboBoxRail1_6 } },
        { &frameRail2, "frameRail2", &verticalLayout_7, "verticalLayout_7", "horizontalLayout_7",
            &label_16, "label_16", &labelRail2SpaceRemaining, "labelRail2SpaceRemaining",
            { &comboBoxRail2_1, &comboBoxRail2_2, &comboBoxRail2_3, &comboBoxRail2_4,
                &comboBoxRail2_5, &comboBoxRail2_6 } },
        { &frameRail3, "frameRail3", &verticalLayout_9, "verticalLayout_9", "horizontalLayout_8",
            &label_17, "label_17", &labelRail3SpaceRemaining, "labelRail3SpaceRemaining",
            { &comboBoxRail3_1, &comboBoxRail3_2, &comboBoxRail3_3, &comboBoxRail3_4,
                &comboBoxRail3_5, &comboBoxRail3_6 } },
    };
    // The steps depend on one another: the group must exist before its layout, and the layout
    // before the space row. The row goes in ahead of the lists so that it stays on top.
    for (const RailGroup &rail : railGroups) {
        *rail.group = pageGroup(tab_rails, verticalLayout_10, rail.groupName);
        *rail.layout = ownLayout<QVBoxLayout>(*rail.group, rail.layoutName, 0);
        *rail.space = spaceRow(
            *rail.group, *rail.layout, rail.rowName, *rail.label, rail.labelName, rail.spaceName);
        for (int p = 0; p < 6; ++p) {
            // For the first rail and p = 0, mid(5) drops "frame" from "frameRail1" and leaves
            // "Rail1", prepend gives "comboBoxRail1", and the suffix makes "comboBoxRail1_1". A
            // group name with a prefix of another length would give wrong list names. The array is
            // a local variable because constData points into it until catalogCombo has copied the
            // name.
            const QByteArray name
                = (*rail.group)->objectName().mid(5).prepend("comboBox").toLatin1() + '_'
                + QByteArray::number(p + 1);
            *rail.combos[p] = catalogCombo(*rail.group, *rail.layout, name.constData());
        }
    }
    // This popup shows up to 20 entries before it scrolls, against Qt's default of 10.
    comboBoxRail1_1->setMaxVisibleItems(20);
    verticalLayout_10->addItem(vSpacer());

    // Door tab.
    verticalLayout_15 = ownLayout<QVBoxLayout>(tab_door, "verticalLayout_15");
    frameDoorTop = pageGroup(tab_door, verticalLayout_15, "frameDoorTop");
    // On a group box this places the title, not the lists inside.
    frameDoorTop->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verticalLayout_8 = ownLayout<QVBoxLayout>(frameDoorTop, "verticalLayout_8", 0);
    // Create these lists in position order: retranslateUi numbers them by walking the group's
    // children, which come in order of creation. The same holds for the bottom group.
    comboBoxDoorTop_1 = catalogCombo(frameDoorTop, verticalLayout_8, "comboBoxDoorTop_1");
    comboBoxDoorTop_2 = catalogCombo(frameDoorTop, verticalLayout_8, "comboBoxDoorTop_2");
    comboBoxDoorTop_3 = catalogCombo(frameDoorTop, verticalLayout_8, "comboBoxDoorTop_3");
    comboBoxDoorTop_4 = catalogCombo(frameDoorTop, verticalLayout_8, "comboBoxDoorTop_4");
    frameDoorBottom = pageGroup(tab_door, verticalLayout_15, "frameDoorBottom");
    frameDoorBottom->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    verticalLayout_4 = ownLayout<QVBoxLayout>(frameDoorBottom, "verticalLayout_4", 0);
    comboBoxDoorBottom_1 = catalogCombo(frameDoorBottom, verticalLayout_4, "comboBoxDoorBottom_1");
    comboBoxDoorBottom_2 = catalogCombo(frameDoorBottom, verticalLayout_4, "comboBoxDoorBottom_2");
    comboBoxDoorBottom_3 = catalogCombo(frameDoorBottom, verticalLayout_4, "comboBoxDoorBottom_3");
    comboBoxDoorBottom_4 = catalogCombo(frameDoorBottom, verticalLayout_4, "comboBoxDoorBottom_4");
    verticalLayout_15->addItem(vSpacer());

    // Page 1: the station page.
    page_2 = make<QWidget>(stackedWidget, "page_2");
    horizontalLayout_9 = ownLayout<QHBoxLayout>(page_2, "horizontalLayout_9");
    frameStation = make<QFrame>(page_2, "frameStation");
    frameStation->setFrameShape(QFrame::NoFrame);
    frameStation->setFrameShadow(QFrame::Raised);
    frameStation->setMinimumWidth(900);
    QFont stationFont;
    stationFont.setFamilies({ QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans") });
    // The font names families only, so children without a font of their own take Verdana or its
    // substitute but keep the inherited size.
    frameStation->setFont(stationFont);
    frameStation->setAutoFillBackground(true);
    frameStation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    horizontalLayout_9->addWidget(frameStation);
    verticalLayout_11 = ownLayout<QVBoxLayout>(frameStation, "verticalLayout_11");
    frameStationFaceplate = pageGroup(frameStation, verticalLayout_11, "frameStationFaceplate");
    verticalLayout_13 = ownLayout<QVBoxLayout>(frameStationFaceplate, "verticalLayout_13");
    comboBoxStationFaceplate
        = catalogCombo(frameStationFaceplate, verticalLayout_13, "comboBoxStationFaceplate");
    frameStationColor = pageGroup(frameStation, verticalLayout_11, "frameStationColor");
    verticalLayout_14 = ownLayout<QVBoxLayout>(frameStationColor, "verticalLayout_14");
    comboBoxStationColor
        = catalogCombo(frameStationColor, verticalLayout_14, "comboBoxStationColor");
    frameStationInserts = pageGroup(frameStation, verticalLayout_11, "frameStationInserts");
    gridLayout_2 = ownLayout<QGridLayout>(frameStationInserts, "gridLayout_2");
    // Column 0 has stretch 8 and column 1 has none, so spare width goes to the insert lists while
    // the function fields stay near their preferred width.
    gridLayout_2->setColumnStretch(0, 8);
    labelWallplateInserts = make<QLabel>(frameStationInserts, "labelWallplateInserts");
    // The same fixed-pitch font as the insert lists below, so a character in the headings is as
    // wide as one in an entry.
    labelWallplateInserts->setFont(courier(10));
    // The wallplate's column headings keep their width while the station page hides them, so
    // the controls' column, and the document view beside it, are as wide in every mode.
    QSizePolicy headings = labelWallplateInserts->sizePolicy();
    headings.setRetainSizeWhenHidden(true);
    labelWallplateInserts->setSizePolicy(headings);
    gridLayout_2->addWidget(labelWallplateInserts, 0, 0);
    label_11 = make<QLabel>(frameStationInserts, "label_11");
    label_11->setFont(verdana(10));
    label_11->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    gridLayout_2->addWidget(label_11, 0, 1);
    // Addresses of the members, as in the rail table, because the loop below is what creates the
    // widgets.
    QComboBox **inserts[]
        = { &comboBoxStationInsert_1, &comboBoxStationInsert_2, &comboBoxStationInsert_3,
              &comboBoxStationInsert_4, &comboBoxStationInsert_5, &comboBoxStationInsert_6 };
    QLineEdit **functions[] = { &lineEditFunction_1, &lineEditFunction_2, &lineEditFunction_3,
        &lineEditFunction_4, &lineEditFunction_5, &lineEditFunction_6 };
    // Position p sits in grid row p + 1, below the headings, and its objects carry that number
    // too: p = 0 gives comboBoxStationInsert_1 and lineEditFunction_1 in row 1. Creating the two
    // together makes Tab go from an insert to its function label and then to the next insert.
    for (int p = 0; p < 6; ++p) {
        const QByteArray comboName = "comboBoxStationInsert_" + QByteArray::number(p + 1);
        const QByteArray editName = "lineEditFunction_" + QByteArray::number(p + 1);
        *inserts[p] = catalogCombo(frameStationInserts, comboName.constData());
        gridLayout_2->addWidget(*inserts[p], p + 1, 0);
        *functions[p] = make<QLineEdit>(frameStationInserts, editName.constData());
        (*functions[p])->setFont(verdana(8));
        gridLayout_2->addWidget(*functions[p], p + 1, 1);
    }
    verticalLayout_11->addItem(vSpacer());
    stackedWidget->addWidget(page_2);

    // Page 2: insert mode shows only the document.
    page_3 = make<QWidget>(stackedWidget, "page_3");
    // The page has no children but still needs its place in the stack: without it, index 2 would
    // not exist.
    stackedWidget->addWidget(page_3);

    // Wizard tab.
    horizontalLayout_2 = ownLayout<QHBoxLayout>(tab_wizard, "horizontalLayout_2");
    verticalLayout = nestedLayout<QVBoxLayout>("verticalLayout");
    // The groups and the result column share the width 4 to 3. Of 700 pixels left beside the
    // spacer, 400 would go to the groups and 300 to the results, unless a minimum width gets in
    // the way.
    horizontalLayout_2->addLayout(verticalLayout, 4);
    horizontalLayout_2->addItem(hSpacer(20));
    verticalLayout_12 = nestedLayout<QVBoxLayout>("verticalLayout_12");
    horizontalLayout_2->addLayout(verticalLayout_12, 3);

    gridLayout_3 = wizardGroup(tab_wizard, verticalLayout, groupBox, "groupBox", "gridLayout_3");
    labelWizard_5 = wizardLabel(groupBox, "labelWizard_5");
    gridLayout_3->addWidget(labelWizard_5, 0, 0);
    spinBox_wizard_poeports = wizardSpin(groupBox, "spinBox_wizard_poeports");
    gridLayout_3->addWidget(spinBox_wizard_poeports, 0, 1);
    gridLayout_3->addItem(hSpacer(), 0, 2);
    labelWizard_27 = wizardLabel(groupBox, "labelWizard_27");
    gridLayout_3->addWidget(labelWizard_27, 1, 0);
    checkBox_wizard_rj45patch = wizardWidget<QCheckBox>(groupBox, "checkBox_wizard_rj45patch");
    gridLayout_3->addWidget(checkBox_wizard_rj45patch, 1, 1);
    labelWizard_10 = wizardLabel(groupBox, "labelWizard_10");
    gridLayout_3->addWidget(labelWizard_10, 3, 0);
    checkBox_wizard_copper_1gb = wizardWidget<QCheckBox>(groupBox, "checkBox_wizard_copper_1gb");
    gridLayout_3->addWidget(checkBox_wizard_copper_1gb, 3, 1);
    labelWizard_11 = wizardLabel(groupBox, "labelWizard_11");
    gridLayout_3->addWidget(labelWizard_11, 4, 0);
    // The three fiber buttons share the parent groupBox, so choosing one clears the other two
    // without touching the mode buttons, which sit in another group. Checking None means a choice
    // exists from the start.
    radioButton_wizard_fiber_none
        = wizardWidget<QRadioButton>(groupBox, "radioButton_wizard_fiber_none");
    radioButton_wizard_fiber_none->setChecked(true);
    gridLayout_3->addWidget(radioButton_wizard_fiber_none, 4, 1);
    radioButton_wizard_fiber_1gb
        = wizardWidget<QRadioButton>(groupBox, "radioButton_wizard_fiber_1gb");
    gridLayout_3->addWidget(radioButton_wizard_fiber_1gb, 5, 1);
    radioButton_wizard_fiber_10gb
        = wizardWidget<QRadioButton>(groupBox, "radioButton_wizard_fiber_10gb");
    gridLayout_3->addWidget(radioButton_wizard_fiber_10gb, 6, 1);

    gridLayout_4
        = wizardGroup(tab_wizard, verticalLayout, groupBox_2, "groupBox_2", "gridLayout_4");
    labelWizard_3 = wizardLabel(groupBox_2, "labelWizard_3");
    gridLayout_4->addWidget(labelWizard_3, 0, 0);
    comboBox_wizard_marquel_channels
        = wizardWidget<QComboBox>(groupBox_2, "comboBox_wizard_marquel_channels");
    gridLayout_4->addWidget(comboBox_wizard_marquel_channels, 0, 1);
    labelWizard_6 = wizardLabel(groupBox_2, "labelWizard_6");
    gridLayout_4->addWidget(labelWizard_6, 1, 0);
    checkBox_wizard_tOrvex = wizardWidget<QCheckBox>(groupBox_2, "checkBox_wizard_tOrvex");
    // Spans columns 1 and 2, since this row has nothing else to show. Rows 3 and 4 need column 2
    // for their contact counts.
    gridLayout_4->addWidget(checkBox_wizard_tOrvex, 1, 1, 1, 2);
    labelWizard_7 = wizardLabel(groupBox_2, "labelWizard_7");
    gridLayout_4->addWidget(labelWizard_7, 2, 0);
    checkBox_wizard_kestrane_clock
        = wizardWidget<QCheckBox>(groupBox_2, "checkBox_wizard_kestrane_clock");
    gridLayout_4->addWidget(checkBox_wizard_kestrane_clock, 2, 1, 1, 2);
    labelWizard_8 = wizardLabel(groupBox_2, "labelWizard_8");
    gridLayout_4->addWidget(labelWizard_8, 3, 0);
    checkBox_wizard_kestrane485
        = wizardWidget<QCheckBox>(groupBox_2, "checkBox_wizard_kestrane485");
    gridLayout_4->addWidget(checkBox_wizard_kestrane485, 3, 1);
    // Pairs the contact label with its spin box in a nested row, so that both fit into the single
    // grid cell at row 3, column 2. The next row does the same in row 4.
    horizontalLayout_12 = nestedLayout<QHBoxLayout>("horizontalLayout_12");
    // Made with wizardWidget rather than wizardLabel so that no 155-pixel minimum applies: this
    // label shares its cell with a spin box.
    labelWizard_1 = wizardWidget<QLabel>(groupBox_2, "labelWizard_1");
    labelWizard_1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalLayout_12->addWidget(labelWizard_1);
    spinBox_wizard_kestrane_contacts = wizardSpin(groupBox_2, "spinBox_wizard_kestrane_contacts");
    horizontalLayout_12->addWidget(spinBox_wizard_kestrane_contacts);
    gridLayout_4->addLayout(horizontalLayout_12, 3, 2);
    labelWizard_9 = wizardLabel(groupBox_2, "labelWizard_9");
    gridLayout_4->addWidget(labelWizard_9, 4, 0);
    checkBox_wizard_hxb485 = wizardWidget<QCheckBox>(groupBox_2, "checkBox_wizard_hxb485");
    gridLayout_4->addWidget(checkBox_wizard_hxb485, 4, 1);
    horizontalLayout_13 = nestedLayout<QHBoxLayout>("horizontalLayout_13");
    labelWizard_2 = wizardWidget<QLabel>(groupBox_2, "labelWizard_2");
    labelWizard_2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalLayout_13->addWidget(labelWizard_2);
    spinBox_wizard_hxb_contacts = wizardSpin(groupBox_2, "spinBox_wizard_hxb_contacts");
    horizontalLayout_13->addWidget(spinBox_wizard_hxb_contacts);
    gridLayout_4->addLayout(horizontalLayout_13, 4, 2);

    gridLayout_5 = wizardGroup(tab_wizard, verticalLayout, groupBox_wizard_network_dmx,
        "groupBox_wizard_network_dmx", "gridLayout_5");
    labelWizard_13 = wizardLabel(groupBox_wizard_network_dmx, "labelWizard_13");
    gridLayout_5->addWidget(labelWizard_13, 0, 0);
    spinBox_wizard_xdmx_inputs
        = wizardSpin(groupBox_wizard_network_dmx, "spinBox_wizard_xdmx_inputs");
    gridLayout_5->addWidget(spinBox_wizard_xdmx_inputs, 0, 1);
    gridLayout_5->addItem(hSpacer(), 0, 2);
    labelWizard_14 = wizardLabel(groupBox_wizard_network_dmx, "labelWizard_14");
    gridLayout_5->addWidget(labelWizard_14, 1, 0);
    spinBox_wizard_xdmx_outputs
        = wizardSpin(groupBox_wizard_network_dmx, "spinBox_wizard_xdmx_outputs");
    gridLayout_5->addWidget(spinBox_wizard_xdmx_outputs, 1, 1);

    gridLayout_6 = wizardGroup(
        tab_wizard, verticalLayout, groupBox_wizard_dmx, "groupBox_wizard_dmx", "gridLayout_6");
    labelWizard_16 = wizardLabel(groupBox_wizard_dmx, "labelWizard_16");
    gridLayout_6->addWidget(labelWizard_16, 0, 0);
    checkBox_wizard_dmx_rdm
        = wizardWidget<QCheckBox>(groupBox_wizard_dmx, "checkBox_wizard_dmx_rdm");
    // This is the one check box that setupUi checks; the others on the tab start clear.
    checkBox_wizard_dmx_rdm->setChecked(true);
    gridLayout_6->addWidget(checkBox_wizard_dmx_rdm, 0, 1);
    labelWizard_17 = wizardLabel(groupBox_wizard_dmx, "labelWizard_17");
    gridLayout_6->addWidget(labelWizard_17, 1, 0);
    checkBox_wizard_dmx_merge
        = wizardWidget<QCheckBox>(groupBox_wizard_dmx, "checkBox_wizard_dmx_merge");
    gridLayout_6->addWidget(checkBox_wizard_dmx_merge, 1, 1);
    gridLayout_6->addItem(hSpacer(), 1, 3);
    labelWizard_19 = wizardLabel(groupBox_wizard_dmx, "labelWizard_19");
    gridLayout_6->addWidget(labelWizard_19, 2, 0);
    spinBox_wizard_dmx_universes = wizardSpin(groupBox_wizard_dmx, "spinBox_wizard_dmx_universes");
    gridLayout_6->addWidget(spinBox_wizard_dmx_universes, 2, 1);
    labelWizard_18 = wizardLabel(groupBox_wizard_dmx, "labelWizard_18");
    gridLayout_6->addWidget(labelWizard_18, 3, 0);
    spinBox_wizard_dmx_ports = wizardSpin(groupBox_wizard_dmx, "spinBox_wizard_dmx_ports");
    gridLayout_6->addWidget(spinBox_wizard_dmx_ports, 3, 1);
    // A remark on the row, not the name of a field. It gets no buddy in connectLabels, so the
    // naming loop in retranslateUi passes over it.
    label = wizardWidget<QLabel>(groupBox_wizard_dmx, "label");
    gridLayout_6->addWidget(label, 3, 2);

    gridLayout_7 = wizardGroup(tab_wizard, verticalLayout, groupBox_wizard_interfaces,
        "groupBox_wizard_interfaces", "gridLayout_7");
    struct InterfaceRow
    {
        QLabel **label;
        const char *labelName;
        QSpinBox **spin;
        const char *spinName;
        // Null in rows without a remark in column 2. noteName is null there as well and must not
        // be used.
        QLabel **note;
        const char *noteName;
    };
    // The order of the entries is the order of the grid rows, counted from 0, so the contacts land
    // in row 3 and the PWM outputs in row 4.
    const InterfaceRow interfaceRows[] = {
        { &labelWizard_28, "labelWizard_28", &spinBox_wizard_interface_udp_dmx_ports,
            "spinBox_wizard_interface_udp_dmx_ports", &labelWizard_29, "labelWizard_29" },
        { &labelWizard_21, "labelWizard_21", &spinBox_wizard_interface_analog_inputs,
            "spinBox_wizard_interface_analog_inputs", &labelWizard_23, "labelWizard_23" },
        { &labelWizard_22, "labelWizard_22", &spinBox_wizard_interface_analog_outputs,
            "spinBox_wizard_interface_analog_outputs", &labelWizard_24, "labelWizard_24" },
        { &labelWizard_25, "labelWizard_25", &spinBox_wizard_interface_contacts,
            "spinBox_wizard_interface_contacts", nullptr, nullptr },
        { &labelWizard_26, "labelWizard_26", &spinBox_wizard_interface_pwm_outputs,
            "spinBox_wizard_interface_pwm_outputs", nullptr, nullptr },
    };
    int interfaceRow = 0;
    for (const InterfaceRow &row : interfaceRows) {
        *row.label = wizardLabel(groupBox_wizard_interfaces, row.labelName);
        gridLayout_7->addWidget(*row.label, interfaceRow, 0);
        *row.spin = wizardSpin(groupBox_wizard_interfaces, row.spinName);
        gridLayout_7->addWidget(*row.spin, interfaceRow, 1);
        // Rows 3 and 4 have no note, so nothing is created or written through the null pointer for
        // them. That leaves column 2 of row 4 free for the capacity list.
        if (row.note) {
            *row.note = wizardWidget<QLabel>(groupBox_wizard_interfaces, row.noteName);
            (*row.note)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            gridLayout_7->addWidget(*row.note, interfaceRow, 2);
        }
        ++interfaceRow;
    }
    comboBox_wizard_interface_pwm_capacity = wizardWidget<QComboBox>(
        groupBox_wizard_interfaces, "comboBox_wizard_interface_pwm_capacity");
    // Row 4 is the PWM row of the table above. A new entry ahead of it would move that row but not
    // this list, so the number has to change with the table.
    gridLayout_7->addWidget(comboBox_wizard_interface_pwm_capacity, 4, 2);
    // A height of 0 asks for no room, yet the spacer still expands, so leftover height collects
    // under the groups instead of between them.
    verticalLayout->addItem(vSpacer(0));

    horizontalLayout_11 = nestedLayout<QHBoxLayout>("horizontalLayout_11");
    verticalLayout_12->addLayout(horizontalLayout_11);
    horizontalLayout_4 = nestedLayout<QHBoxLayout>("horizontalLayout_4");
    horizontalLayout_4->addItem(hSpacer(20));
    labelWizard_30 = wizardWidget<QLabel>(tab_wizard, "labelWizard_30");
    labelWizard_30->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    horizontalLayout_4->addWidget(labelWizard_30);
    lineEdit_wizard_total = wizardWidget<QLineEdit>(tab_wizard, "lineEdit_wizard_total");
    // Read-only but still reachable: unlike the fields made by spaceRow, it keeps its normal focus
    // policy, so Tab stops here and the number can be selected.
    lineEdit_wizard_total->setReadOnly(true);
    lineEdit_wizard_total->setFixedWidth(55);
    lineEdit_wizard_total->setAlignment(Qt::AlignCenter);
    horizontalLayout_4->addWidget(lineEdit_wizard_total);
    verticalLayout_12->addLayout(horizontalLayout_4);
    listWidget_wizard_assemblies = make<QListWidget>(tab_wizard, "listWidget_wizard_assemblies");
    listWidget_wizard_assemblies->setMinimumHeight(275);
    listWidget_wizard_assemblies->setFont(verdana(9));
    listWidget_wizard_assemblies->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    verticalLayout_12->addWidget(listWidget_wizard_assemblies);
    labelWizard_12 = wizardWidget<QLabel>(tab_wizard, "labelWizard_12");
    labelWizard_12->setAlignment(Qt::AlignCenter);
    verticalLayout_12->addWidget(labelWizard_12);
    horizontalLayout_10 = nestedLayout<QHBoxLayout>("horizontalLayout_10");
    verticalLayout_12->addLayout(horizontalLayout_10);
    buttonBuildAssemblies = wizardWidget<QPushButton>(tab_wizard, "buttonBuildAssemblies");
    verticalLayout_12->addWidget(buttonBuildAssemblies);
    // MinimumExpanding has no shrink flag, so at least 340 pixels stay clear under the button.
    // Further height goes here too rather than to the list, whose vertical policy is just
    // Preferred.
    verticalLayout_12->addItem(vSpacer(340, QSizePolicy::MinimumExpanding));

    window->setCentralWidget(centralWidget);
    // The order matters. retranslateUi finds the field of a wizard label through its buddy, which
    // connectLabels sets, and the width pass below can measure the labels only once they have
    // their final texts.
    connectLabels();
    retranslateUi(window);
    // A row label is at least 155 wide, and never narrower than its text.
    for (QLabel *rowLabel : tab_wizard->findChildren<QLabel *>()) {
        // The value picks out the labels made by wizardLabel. An explicit minimum replaces the
        // size hint as the lower limit in a layout, so a text that needs 190 pixels could be
        // squeezed to 155 and cut. Here its minimum becomes 190, while a label that needs 120
        // stays at 155.
        if (rowLabel->minimumWidth() == 155)
            rowLabel->setMinimumWidth(std::max(155, rowLabel->sizeHint().width()));
    }
    stackedWidget->setCurrentIndex(0);
    tabWidget->setCurrentIndex(0);
}

// Each label is the buddy of the field it names, so that its Alt shortcut reaches the field and
// a screen reader reads it with the field; the Tab chain follows the reading order.
void MainWindow::connectLabels()
{
    label_10->setBuddy(lineEditLocation);
    label_9->setBuddy(labelPSURailSpaceRemaining);
    label_13->setBuddy(labelRail1SpaceRemaining);
    label_16->setBuddy(labelRail2SpaceRemaining);
    label_17->setBuddy(labelRail3SpaceRemaining);
    // A label has a single buddy, so each of the two column headings leads to the first row, from
    // where Tab goes on.
    labelWallplateInserts->setBuddy(comboBoxStationInsert_1);
    label_11->setBuddy(lineEditFunction_1);
    // A new wizard row needs a pair here, or its shortcut does nothing and retranslateUi cannot
    // name its field. Remarks such as labelWizard_23 are left out because they name no field.
    // labelWizard_11 heads three radio buttons and points to the first.
    const std::pair<QLabel *, QWidget *> wizardRows[] = {
        { labelWizard_5, spinBox_wizard_poeports }, { labelWizard_27, checkBox_wizard_rj45patch },
        { labelWizard_10, checkBox_wizard_copper_1gb },
        { labelWizard_11, radioButton_wizard_fiber_none },
        { labelWizard_3, comboBox_wizard_marquel_channels },
        { labelWizard_6, checkBox_wizard_tOrvex },
        { labelWizard_7, checkBox_wizard_kestrane_clock },
        { labelWizard_8, checkBox_wizard_kestrane485 },
        { labelWizard_1, spinBox_wizard_kestrane_contacts },
        { labelWizard_9, checkBox_wizard_hxb485 }, { labelWizard_2, spinBox_wizard_hxb_contacts },
        { labelWizard_13, spinBox_wizard_xdmx_inputs },
        { labelWizard_14, spinBox_wizard_xdmx_outputs },
        { labelWizard_16, checkBox_wizard_dmx_rdm }, { labelWizard_17, checkBox_wizard_dmx_merge },
        { labelWizard_19, spinBox_wizard_dmx_universes },
        { labelWizard_18, spinBox_wizard_dmx_ports },
        { labelWizard_28, spinBox_wizard_interface_udp_dmx_ports },
        { labelWizard_21, spinBox_wizard_interface_analog_inputs },
        { labelWizard_22, spinBox_wizard_interface_analog_outputs },
        { labelWizard_25, spinBox_wizard_interface_contacts },
        { labelWizard_26, spinBox_wizard_interface_pwm_outputs },
        { labelWizard_30, lineEdit_wizard_total }
    };
    for (const auto &[rowLabel, field] : wizardRows)
        rowLabel->setBuddy(field);

    // The document beside the controls is read last, after the page. The keyboard moves
    // through its text (for a screen reader) and Tab leaves it rather than walking its links,
    // which lead nowhere a key does not already reach.
    textBrowser->setTabChangesFocus(true);
    // Replaces the default flags of QTextBrowser: selection by keyboard is added, and keyboard
    // access to links is dropped by leaving out its flag.
    textBrowser->setTextInteractionFlags(
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::LinksAccessibleByMouse);
    // The view was created before the pages and would otherwise come ahead of their controls in
    // the Tab chain. This moves it behind the button that setupUi creates last.
    QWidget::setTabOrder(buttonBuildAssemblies, textBrowser);
}

// Needs the finished widgets and the buddies from connectLabels. Accessible names set one by one
// come first and the loop at the end fills the gaps, so an explicit name wins over the text of a
// row label.
void MainWindow::retranslateUi(QMainWindow *window)
{
    window->setWindowTitle(tr("Ardenic Brindamar"));
    buttonClearAll->setText(tr("Clear All"));
    buttonOpen->setText(tr("Open"));
    buttonSave->setText(tr("Save"));
    lineEditCatalog->setToolTip(tr("Paste the full nomenclature from the \"Create Submittal Spec "
                                   "Sheet\" tool on the website here"));
    buttonAssemblyFromCatalog->setText(tr("From Catalog"));
    buttonSerialConvert->setText(tr("Serial Number Converter"));
    buttonCopy->setText(tr("Copy Catalog"));
    buttonCopyBOM->setText(tr("Copy BOM"));
    buttonPrint->setText(tr("Print (PDF)"));
    radioButtonEnclosure->setText(tr("Enclosure"));
    radioButtonStation->setText(tr("Wall Station"));
    radioButtonWallplate->setText(tr("Data Receptacles"));
    radioButtonInsert->setText(tr("Insert"));
    // The ampersand marks the Alt key: with lineEditLocation as the label's buddy, Alt+J moves the
    // focus to the project field. In a group box title it leads into the group instead.
    label_10->setText(tr("Pro&ject:"));
    pushButtonAbout->setText(tr("About"));

    // Each tab is looked up by its widget, so the titles stay right if the tab order changes.
    tabWidget->setTabText(tabWidget->indexOf(tab_wizard), tr("Wizard"));
    tabWidget->setTabText(tabWidget->indexOf(tab_enclosure), tr("Enclosure"));
    tabWidget->setTabText(tabWidget->indexOf(tab_rails), tr("Rails"));
    tabWidget->setTabText(tabWidget->indexOf(tab_door), tr("Door"));
    frameEnclosure->setTitle(tr("E&nclosure"));
    framePSU->setTitle(tr("Power &Supply"));
    frameRail1->setTitle(tr("Rail &1"));
    frameRail2->setTitle(tr("Rail &2"));
    frameRail3->setTitle(tr("Rail &3"));
    // These texts have no ampersand. The fields they name take no focus, so a shortcut would have
    // no effect.
    for (QLabel *space : { label_9, label_13, label_16, label_17 })
        space->setText(tr("Space Remaining:"));
    frameDoorTop->setTitle(tr("&Top"));
    frameDoorBottom->setTitle(tr("&Bottom"));

    frameStationFaceplate->setTitle(tr("Face&plate"));
    frameStationColor->setTitle(tr("&Color"));
    frameStationInserts->setTitle(tr("&Inserts"));
    // The run of spaces puts the later headings at a set character column. That works because
    // setupUi gives this label a fixed-pitch font; a change to the words before the spaces shifts
    // what follows.
    labelWallplateInserts->setText(tr("Catalo&g:                                 (Top) Front Type, "
                                      "Back Type:  (Bottom) Front Type, Back Type:"));
    label_11->setText(tr("F&unction:"));

    groupBox->setTitle(tr("Ethernet Switches"));
    // Letters may repeat between pages, because the shortcut of a hidden label does not act, but
    // labels visible together need different ones. So the two contact labels under Controls use
    // Alt+U and Alt+R for the same words, and the one under Interface Options uses Alt+L.
    labelWizard_5->setText(tr("PoE Port&s:"));
    labelWizard_27->setText(tr("RJ45 Patch &Blocks:"));
    labelWizard_10->setText(tr("&1G Minimum Ports:"));
    labelWizard_11->setText(tr("Fiber Opti&c Modules:"));
    radioButton_wizard_fiber_none->setText(tr("None"));
    radioButton_wizard_fiber_1gb->setText(tr("1Gb (SFP)"));
    radioButton_wizard_fiber_10gb->setText(tr("10Gb (SFP+)"));
    groupBox_2->setTitle(tr("Controls"));
    labelWizard_3->setText(tr("Mar&quel Channels:"));
    labelWizard_6->setText(tr("tOrve&x Tavlo:"));
    labelWizard_7->setText(tr("&Kestrane Clock:"));
    labelWizard_8->setText(tr("Kestrane 4&85:"));
    labelWizard_1->setText(tr("Contact Clos&ures:"));
    labelWizard_9->setText(tr("HXB 48&5:"));
    labelWizard_2->setText(tr("Contact Closu&res:"));
    groupBox_wizard_network_dmx->setTitle(tr("Network DMX (Ardenic Veltro, etc.)"));
    labelWizard_13->setText(tr("&Input DMX Ports:"));
    labelWizard_14->setText(tr("Output D&MX Ports:"));
    groupBox_wizard_dmx->setTitle(tr("DMX Distribution"));
    labelWizard_16->setText(tr("E1.&20 RDM Compliant:"));
    labelWizard_17->setText(tr("Merge / Priorit&y:"));
    labelWizard_19->setText(tr("DMX U&niverses:"));
    labelWizard_18->setText(tr("&Data Runs:"));
    label->setText(tr("(per Universe)"));
    groupBox_wizard_interfaces->setTitle(tr("Interface Options"));
    labelWizard_28->setText(tr("&ASCII Text / UDP DMX Ports:"));
    labelWizard_29->setText(tr("(Network Fade Processor)"));
    labelWizard_21->setText(tr("Analog In&puts:"));
    labelWizard_23->setText(tr("(0-10VDC, etc.)"));
    labelWizard_22->setText(tr("Analog Ou&tputs:"));
    labelWizard_24->setText(tr("(0-10VDC, etc.)"));
    labelWizard_25->setText(tr("Contact C&losures:"));
    labelWizard_26->setText(tr("DC Dimmin&g Circuits:"));
    labelWizard_30->setText(tr("Total:"));
    lineEdit_wizard_total->setText(tr("0"));
    labelWizard_12->setText(tr("(Click to display assembly)"));
    buttonBuildAssemblies->setText(tr("Build Assemblies (Hidden)"));

    // What a screen reader says for each control: which one it is, where no label says it.
    lineEditCatalog->setAccessibleName(tr("Catalog number"));
    lineEditLocation->setAccessibleName(tr("Project location"));
    textBrowser->setAccessibleName(tr("Document"));
    listWidget_wizard_assemblies->setAccessibleName(tr("Wizard assemblies"));
    // From its label this field would be called just "Total". As it already has a name, the loop
    // at the end leaves it alone.
    lineEdit_wizard_total->setAccessibleName(tr("Wizard assemblies total"));
    comboBoxEnclosure->setAccessibleName(tr("Enclosure type"));
    labelPSURailSpaceRemaining->setAccessibleName(tr("Space remaining on the supply rail"));
    QLineEdit *railSpaces[]
        = { labelRail1SpaceRemaining, labelRail2SpaceRemaining, labelRail3SpaceRemaining };
    QComboBox *psus[] = { comboBoxPSU_1, comboBoxPSU_2, comboBoxPSU_3, comboBoxPSU_4, comboBoxPSU_5,
        comboBoxPSU_6, comboBoxPSU_7, comboBoxPSU_8 };
    for (int k = 0; k < 8; ++k)
        psus[k]->setAccessibleName(tr("Power supply %1").arg(k + 1));
    for (QGroupBox *frame : { frameRail1, frameRail2, frameRail3 }) {
        // The rail number is the last character of the object name: "frameRail2" gives 2, which
        // selects railSpaces[1]. The names must therefore end in a digit from 1 to 3, or the index
        // falls outside the array.
        const int rail = frame->objectName().back().digitValue();
        railSpaces[rail - 1]->setAccessibleName(tr("Space remaining on rail %1").arg(rail));
        int position = 0;
        // Qt returns the children in order of creation, which is the position order of the loop in
        // setupUi, and ++position counts from 1. The counter is declared inside the rail loop, so
        // each rail starts afresh.
        for (QComboBox *combo : frame->findChildren<QComboBox *>(Qt::FindDirectChildrenOnly))
            combo->setAccessibleName(tr("Rail %1, position %2").arg(rail).arg(++position));
    }
    int position = 0;
    for (QComboBox *combo : frameDoorTop->findChildren<QComboBox *>(Qt::FindDirectChildrenOnly))
        combo->setAccessibleName(tr("Door top, position %1").arg(++position));
    // The counter is shared with the top group, so it must go back to 0, or the four bottom
    // positions would be numbered from 5.
    position = 0;
    for (QComboBox *combo : frameDoorBottom->findChildren<QComboBox *>(Qt::FindDirectChildrenOnly))
        combo->setAccessibleName(tr("Door bottom, position %1").arg(++position));
    comboBoxStationFaceplate->setAccessibleName(tr("Faceplate"));
    comboBoxStationColor->setAccessibleName(tr("Color"));
    QComboBox *inserts[]
        = { comboBoxStationInsert_1, comboBoxStationInsert_2, comboBoxStationInsert_3,
              comboBoxStationInsert_4, comboBoxStationInsert_5, comboBoxStationInsert_6 };
    QLineEdit *functions[] = { lineEditFunction_1, lineEditFunction_2, lineEditFunction_3,
        lineEditFunction_4, lineEditFunction_5, lineEditFunction_6 };
    for (int p = 0; p < 6; ++p) {
        inserts[p]->setAccessibleName(tr("Insert %1").arg(p + 1));
        functions[p]->setAccessibleName(tr("Function label %1").arg(p + 1));
    }
    // Three rows are labelled "Contact Closures:": each says whose.
    spinBox_wizard_kestrane_contacts->setAccessibleName(tr("Kestrane 485 contact closures"));
    spinBox_wizard_hxb_contacts->setAccessibleName(tr("HXB 485 contact closures"));
    spinBox_wizard_interface_contacts->setAccessibleName(tr("Interface contact closures"));
    // The visible texts, such as "None", do not mention fiber when they are read out alone.
    radioButton_wizard_fiber_none->setAccessibleName(tr("No fiber optic modules"));
    radioButton_wizard_fiber_1gb->setAccessibleName(tr("1Gb (SFP) fiber optic modules"));
    radioButton_wizard_fiber_10gb->setAccessibleName(tr("10Gb (SFP+) fiber optic modules"));
    // This list has no label beside it, and so no buddy relation to take a name from.
    comboBox_wizard_interface_pwm_capacity->setAccessibleName(tr("DC dimming capacity"));
    // The other wizard inputs are named by their row labels.
    for (QLabel *rowLabel : tab_wizard->findChildren<QLabel *>()) {
        // Null for a label that names no field, so it is tested before use. A field that already
        // has a name keeps it.
        QWidget *field = rowLabel->buddy();
        if (field && field->accessibleName().isEmpty()) {
            // For "PoE Port&s:" this gives "PoE Ports:", and chopping the colon leaves "PoE
            // Ports". text() returns a copy, so the label itself keeps its ampersand and its
            // shortcut.
            QString name = rowLabel->text().remove(u'&').trimmed();
            if (name.endsWith(u':'))
                name.chop(1);
            // The second trim matters for a translation that puts a space before the colon: "Total
            // :" becomes "Total " after the chop and "Total" here.
            field->setAccessibleName(name.trimmed());
        }
    }
}

} // namespace Ui
