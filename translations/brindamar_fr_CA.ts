<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name>AssemblyDocument</name>
    <message>
        <source>Phone: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field Assembly Bill Of Materials:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-Assembled Catalog:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>** Factory Assembly Not Available **</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN System Enclosure, Small, Horizontal Rails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN System Enclosure, Small, Vertical Rails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN System Enclosure, Medium, Horizontal Rails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN System Enclosure, Medium, Vertical Rails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN System Enclosure, 2-RU Shelf unit, Horizontal Rails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN System Enclosure, Large, Vertical Rails</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConfigurationDecoder</name>
    <message>
        <source>Unknown codes left out: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assembly Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Color Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some inserts selected are only available in Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid assembly catalog detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough rail space for all components.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid Wall Station Kit catalog detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Catalog Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid insert catalog detected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentPane</name>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The temporary file &quot;%1&quot; could not be written; the temporary folder may be full. The document is still shown and printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentPrinter</name>
    <message>
        <source>Printed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnclosureModel</name>
    <message>
        <source>%1 in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, DIN-mount supplies need a supply rail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, only two desktop supplies on the shelf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, desktop supplies only on the shelf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, only one supply on this rail kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs %1, %2 left on the supply rail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>needs %1, %2 left on rail %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image for sizing purposes only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory assembly not available for large enclosure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory assembly not available for rack mount DIN shelf.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EnclosurePage</name>
    <message>
        <source>No Factory Assembly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormOrder</name>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill of Materials of the Order</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FormSerialConverter</name>
    <message>
        <source>Serial Number Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IP Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MAC Address:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; names an insert that is not in the catalog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardenic Brindamar configuration file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valid Wizard configuration file not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Brindamar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brindamar legal information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to clear all entries?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog Number copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enclosure Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes made to Wizard will erase current Enclosure settings!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill of Materials catalog numbers copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1  %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardenic Brindamar also uses the following software:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qt is available from &lt;a href=&apos;https://www.qt.io&apos;&gt;www.qt.io&lt;/a&gt; and is licensed under the terms and conditions of the &lt;a href=&apos;https://www.gnu.org/licenses/lgpl-3.0.html&apos;&gt;GNU Lesser General Public License v.3&lt;/a&gt;.&lt;br&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Ardenic Brindamar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no picture to show yet: configure an enclosure, a wall station or a wallplate first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory mode enabled for ARINS Bill of Materials.<byte value="xd"/>
Use &apos;From Catalog&apos; text and function to convert<byte value="xd"/>
insert catalog to factory Bill of Materials.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal mode restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assembly Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid assembly catalog detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save PDF printout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardenic System Assembly files (*.asa)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Wizard or Assembly File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardenic System Assembly files (*.asa *.asaw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough rail space for all components.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN Enclosures file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN Power Supplies file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIN Components file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door Components file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Station Components file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Metal Components file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Connector Components file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Assembly Components file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wallplate Components file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modular Insert Master List file could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Catalog Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid insert catalog detected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardenic Brindamar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the full nomenclature from the &quot;Create Submittal Spec Sheet&quot; tool on the website here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From Catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial Number Converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy BOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print (PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Station</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Receptacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Power Supply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rail 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rail 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rail 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space Remaining:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Faceplate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog:                                 (Top) Front Type, Back Type:  (Bottom) Front Type, Back Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ethernet Switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PoE Ports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RJ45 Patch Blocks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1G Minimum Ports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fiber Optic Modules:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1Gb (SFP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10Gb (SFP+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marquel Channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tOrvex Tavlo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrane Clock:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestrane 485:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact Closures:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HXB 485:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network DMX (Ardenic Veltro, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input DMX Ports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output DMX Ports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E1.20 RDM Compliant:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge / Priority:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DMX Universes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Runs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(per Universe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ASCII Text / UDP DMX Ports:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Network Fade Processor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Inputs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0-10VDC, etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Analog Outputs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DC Dimming Circuits:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Click to display assembly)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Assemblies (Hidden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Bill of Materials…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print (PDF)…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;BOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy BOM as &amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the changes to this configuration?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardenic Brindamar  **FACTORY MODE**</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Bill of Materials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bill of materials file &quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill of Materials table copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add All to Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no configuration to add to the order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no configuration to put into the line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export folder &quot;%1&quot; already holds &quot;%2&quot;. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export folder &quot;%1&quot; already holds &quot;%2&quot; and %3 more of the files to be exported. Replace them all?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assembly file &quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The assembly file &quot;%1&quot; and %2 more could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Wizard configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardenic System Assembly Wizard files (*.asaw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The wizard file &quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wizard Configuration File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModularInsert</name>
    <message>
        <source>Modular Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSRP USD$:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MSRP CAD$:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill of Materials:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity          Per:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderBomModel</name>
    <message>
        <source>Part Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderDocument</name>
    <message>
        <source>Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bill of Materials of the Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderFile</name>
    <message>
        <source>The order file &quot;%1&quot; is too large to be an order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; is not an order line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order file &quot;%1&quot; could not be read: it is not a JSON document.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order file &quot;%1&quot; could not be read: it is not an Ardenic Brindamar order.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order file &quot;%1&quot; has version %2; this program reads version %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order file &quot;%1&quot; has %2 lines; an order holds at most %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; has a quantity that is not a whole number from %3 to %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; holds an assembly file that could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; names a catalog number that is not the one of its assembly file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; holds no assembly file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order file &quot;%1&quot; could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderMenu</name>
    <message>
        <source>&amp;Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add to Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Update Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save Order...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Order...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Order (PDF)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Order BOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Order BOM (CSV)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;how Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ardenic System Order files (*.asao)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The order file &quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Order PDF printout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clipboard Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order Bill of Materials copied to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Order BOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file &quot;%1&quot; could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrderModel</name>
    <message>
        <source>Quantity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PictureViewer</name>
    <message>
        <source>Picture, %1 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerLoad</name>
    <message>
        <source>%1 W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load %1 of %2, over capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load %1 of %2, %3 %, over capacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load %1 of %2, %3 %</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Replace All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RailSpace</name>
    <message>
        <source>%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StationModel</name>
    <message>
        <source>Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Station Kit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catalog:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>512</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1024</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity: 4 Amps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capacity: 6 Amps</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
