<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>TCommandText</name>
    <message>
        <location filename="../commands/ConnectionCommands.cpp" line="+51"/>
        <source>%1 – bisher mit %2</source>
        <translation>%1 – previously connected to %2</translation>
    </message>
</context>
<context>
    <name>TDrawText</name>
    <message>
        <location filename="../draw/Images.cpp" line="+30"/>
        <source>Das Dateiformat wird nicht unterstützt; möglich sind PNG, JPEG, BMP, GIF, TIFF und WebP.</source>
        <translation>The file format is not supported; supported formats are PNG, JPEG, BMP, GIF, TIFF and WebP.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Bild ist leer oder wird nicht unterstützt.</source>
        <translation>The image is empty or not supported.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Bilddaten sind ungültig oder zu groß.</source>
        <translation>The image data is invalid or too large.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Bilddaten konnten nicht gelesen werden.</source>
        <translation>The image data could not be read.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Der Bildkopf ist ungültig oder unvollständig.</source>
        <translation>The image header is invalid or incomplete.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Das Bild ist mit %1 × %2 Pixeln zu groß; möglich sind höchstens %3 Millionen Pixel.</source>
        <translation>At %1 × %2 pixels the image is too large; at most %3 million pixels are possible.</translation>
    </message>
    <message>
        <location line="+215"/>
        <source>Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Alle Dateien (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;All files (*)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Die Datei &quot;%1&quot; konnte nicht gelesen werden: %2</source>
        <translation>The file &quot;%1&quot; could not be read: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Das Bild konnte nicht gelesen werden: %1<byte value="xd"/>
Tipp: PDF-Pläne bitte vorher als PNG oder JPG exportieren.</source>
        <translation>The image could not be read: %1<byte value="xd"/>
Tip: please export PDF plans as PNG or JPG first.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das Bild konnte nicht gelesen werden: %1<byte value="xd"/>
Tipp: PDF-Dateien bitte vorher als PNG oder JPG exportieren.</source>
        <translation>The image could not be read: %1<byte value="xd"/>
Tip: please export PDF files as PNG or JPG first.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Das Bild konnte nicht als PNG gespeichert werden: %1</source>
        <translation>The image could not be saved as PNG: %1</translation>
    </message>
    <message>
        <location filename="../draw/PageFrame.cpp" line="+54"/>
        <source>Stand: %1</source>
        <translation>As of %1</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1   Gedruckt: %2</source>
        <translation>%1   Printed: %2</translation>
    </message>
    <message>
        <location filename="../draw/PanelPages.cpp" line="+21"/>
        <location line="+9"/>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <location filename="../draw/RackFloorPages.cpp" line="+21"/>
        <source>Bezeichnung</source>
        <translation>Label</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <source>Ziel / Dose</source>
        <translation>Destination / outlet</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>Gegenstelle (Switch/Port)</source>
        <translation>Far end (switch/port)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+9"/>
        <source>Kabel</source>
        <translation>Cable</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+9"/>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>VLAN</source>
        <translation>VLAN</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../draw/RackFloorPages.cpp" line="+4"/>
        <location line="+81"/>
        <source>Bemerkung</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Gegenstelle</source>
        <translation>Far end</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>%1: %2 (Fortsetzung)</source>
        <translation>%1: %2 (continued)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <comment>device type: device</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <location filename="../draw/RackFloorPages.cpp" line="-10"/>
        <location line="+9"/>
        <source>Gebäude</source>
        <translation>Building</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../draw/RackFloorPages.cpp" line="-9"/>
        <location line="+9"/>
        <source>Etage</source>
        <translation>Floor</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../draw/RackFloorPages.cpp" line="-9"/>
        <source>Raum</source>
        <translation>Room</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Schrank</source>
        <translation>Rack</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Breite / Typ</source>
        <translation>Width / type</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../draw/RackFloorPages.cpp" line="+1"/>
        <source>Ports belegt</source>
        <translation>Ports in use</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2 HE)</source>
        <translation>%1 (%2 U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../draw/RackFloorPages.cpp" line="-69"/>
        <source>%1 von %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <location filename="../draw/RackFloorPages.cpp" line="+91"/>
        <source>Bemerkung: %1</source>
        <translation>Notes: %1</translation>
    </message>
    <message>
        <location filename="../draw/RackFloorPages.cpp" line="-99"/>
        <source>HE</source>
        <translation>U</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ports</source>
        <translation>Ports</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Belegt</source>
        <translation>In use</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Netzwerkschrank: %1</source>
        <translation>Rack: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grundriss: %1</source>
        <translation>Floor plan: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Breite / Höhe</source>
        <translation>Width / height</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Belegte HE</source>
        <translation>U in use</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hersteller / Typ</source>
        <translation>Manufacturer / type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 / %2 HE</source>
        <translation>%1 / %2 U</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Standort</source>
        <translation>Site</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kürzel / Ebene</source>
        <translation>Short name / level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dosen im Plan</source>
        <translation>Outlets on the plan</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Für diese Etage ist kein Grundriss hinterlegt.</source>
        <translation>No floor plan has been added for this floor.</translation>
    </message>
</context>
<context>
    <name>TExchangeText</name>
    <message>
        <location filename="../exchange/LabelCsv.cpp" line="+21"/>
        <source>Nr.</source>
        <translation>No.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeile 2</source>
        <translation>Line 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeile 3</source>
        <translation>Line 3</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QR-Code</source>
        <translation>QR code</translation>
    </message>
    <message>
        <location filename="../exchange/LabelPages.h" line="+44"/>
        <source>Etiketten</source>
        <translation>Labels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiketten</source>
        <comment>file name</comment>
        <translation>Labels</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Patchpanel-Streifen</source>
        <translation>Patch panel strips</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patchpanel-Streifen</source>
        <comment>file name</comment>
        <translation>Patch panel strips</translation>
    </message>
    <message>
        <location filename="../exchange/Labels.cpp" line="+27"/>
        <source>Port %1</source>
        <translation>Port %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port %1–%2</source>
        <translation>Ports %1–%2</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>%1 · Reihe %2</source>
        <translation>%1 · Row %2</translation>
    </message>
    <message>
        <location filename="../exchange/LabelSheet.cpp" line="+39"/>
        <source>%1 × %2 mm (%3 × %4)</source>
        <translation>%1 × %2 mm (%3 × %4)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Der Bogen braucht mindestens eine Spalte und eine Zeile.</source>
        <translation>The sheet needs at least one column and one row.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ein Bogen hat höchstens %1 Spalten und %1 Zeilen.</source>
        <translation>A sheet has at most %1 columns and %1 rows.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Breite und Höhe eines Etiketts müssen mindestens %1 mm betragen.</source>
        <translation>The width and height of a label must be at least %1 mm.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Ränder dürfen nicht negativ sein.</source>
        <translation>The margins must not be negative.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Der Abstand von Etikett zu Etikett ist kleiner als das Etikett: Die Etiketten würden sich überlappen.</source>
        <translation>The distance from one label to the next is smaller than the label: the labels would overlap.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Die Etiketten passen nicht auf einen A4-Bogen (210 × 297 mm): Sie reichen bis %1 × %2 mm.</source>
        <translation>The labels do not fit on an A4 sheet (210 × 297 mm): they reach %1 × %2 mm.</translation>
    </message>
    <message>
        <location filename="../exchange/PortImport.cpp" line="+76"/>
        <source>&quot;Verbunden mit&quot; ist nicht &quot;Gerät · Port Nummer&quot;: &quot;%1&quot;</source>
        <translation>&quot;Connected to&quot; is not &quot;device · Port number&quot;: &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;Verbunden mit&quot;: %1 hat keinen Port %2</source>
        <translation>&quot;Connected to&quot;: %1 has no port %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;Verbunden mit&quot;: ein Gerät &quot;%1&quot; gibt es in diesem Standort nicht</source>
        <translation>&quot;Connected to&quot;: there is no device &quot;%1&quot; at this site</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>&quot;%1&quot; ist keine Portliste: es fehlen die Spalten &quot;%2&quot; und &quot;%3&quot;.</source>
        <translation>&quot;%1&quot; is not a port list: the columns &quot;%2&quot; and &quot;%3&quot; are missing.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Standort &quot;%1&quot; gibt es nicht</source>
        <translation>There is no site &quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Gerät &quot;%1&quot; gibt es an dieser Stelle in &quot;%2&quot; nicht</source>
        <translation>There is no device &quot;%1&quot; at this place in &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gerät &quot;%1&quot; gibt es in keinem Standort nicht</source>
        <translation>There is no device &quot;%1&quot; at any site</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>mehrdeutig: %1 Geräte &quot;%2&quot; passen</source>
        <translation>ambiguous: %1 devices &quot;%2&quot; match</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Port &quot;%1&quot; ist keine Nummer</source>
        <translation>Port &quot;%1&quot; is not a number</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Port %1 gibt es an %2 nicht (%3 Ports)</source>
        <translation>There is no port %1 on %2 (%3 ports)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Port %1 von %2 steht schon in Zeile %3</source>
        <translation>Port %1 of %2 is already in row %3</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&quot;Verbunden mit&quot;: %1 hat keine Rückseite für einen Trunk</source>
        <translation>&quot;Connected to&quot;: %1 has no rear side for a trunk</translation>
    </message>
    <message>
        <location filename="../exchange/PortList.cpp" line="+68"/>
        <source>Standort</source>
        <translation>Site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gebäude</source>
        <translation>Building</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etage</source>
        <translation>Floor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raum</source>
        <translation>Room</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schrank</source>
        <translation>Rack</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HE</source>
        <translation>U</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gerät</source>
        <translation>Device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bezeichnung</source>
        <translation>Label</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ziel / Dose</source>
        <translation>Destination / outlet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gegenstelle</source>
        <translation>Far end</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kabel</source>
        <translation>Cable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VLAN</source>
        <translation>VLAN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bemerkung</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grundriss</source>
        <translation>Floor plan</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verbunden mit</source>
        <translation>Connected to</translation>
    </message>
    <message>
        <location filename="../exchange/PortListXlsx.cpp" line="+29"/>
        <source>&quot;%1&quot; kann nicht gespeichert werden: %2</source>
        <translation>&quot;%1&quot; cannot be saved: %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nicht genug Arbeitsspeicher.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Zwischendatei im temporären Ordner kann nicht geschrieben werden.</source>
        <translation>The intermediate file in the temporary folder cannot be written.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Zwischendatei im temporären Ordner kann nicht geschrieben werden (%1).</source>
        <translation>The intermediate file in the temporary folder cannot be written (%1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Die Arbeitsmappe kann nicht geschrieben werden (Fehler %1).</source>
        <translation>The workbook cannot be written (error %1).</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Der Text in Zeile %1, Spalte &quot;%2&quot; (%3 · Port %4) ist länger als die %5 Zeichen, die eine Zelle fasst.</source>
        <translation>The text in row %1, column &quot;%2&quot; (%3 · Port %4) is longer than the %5 characters a cell holds.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Die Portliste hat %1 Zeilen, ein Tabellenblatt fasst höchstens %2. Bitte als CSV exportieren oder einen kleineren Teil wählen.</source>
        <translation>The port list has %1 rows; a worksheet holds at most %2. Please export it as CSV or choose a smaller part.</translation>
    </message>
    <message>
        <location filename="../exchange/TableFile.cpp" line="+25"/>
        <source>Die Datei ist größer als %1 MB.</source>
        <translation>The file is larger than %1 MB.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Eine Zelle in Zeile %1 ist länger als %2 Zeichen.</source>
        <translation>A cell in row %1 is longer than %2 characters.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Zeile %1 hat mehr als %2 Spalten.</source>
        <translation>Row %1 has more than %2 columns.</translation>
    </message>
    <message>
        <location line="+162"/>
        <source>Die Datei ist keine Textdatei (CSV).</source>
        <translation>The file is not a text file (CSV).</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die Datei hat mehr als %1 Zeilen.</source>
        <translation>The file has more than %1 rows.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Die Datei ist keine gültige Excel-Arbeitsmappe (XLSX).</source>
        <translation>The file is not a valid Excel workbook (XLSX).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Der Arbeitsmappe fehlt &quot;%1&quot;; sie ist keine gültige XLSX-Datei.</source>
        <translation>The workbook lacks &quot;%1&quot;; it is not a valid XLSX file.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot; in der Arbeitsmappe ist beschädigt (%2).</source>
        <translation>&quot;%1&quot; in the workbook is damaged (%2).</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Die Arbeitsmappe enthält kein Tabellenblatt.</source>
        <translation>The workbook contains no worksheet.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Die Arbeitsmappe verweist auf ein ungültiges Blatt &quot;%1&quot;.</source>
        <translation>The workbook refers to an invalid sheet &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Die Arbeitsmappe hat kein Blatt Nummer %1.</source>
        <translation>The workbook has no sheet number %1.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Die Arbeitsmappe enthält zu viel Text.</source>
        <translation>The workbook contains too much text.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>WAHR</source>
        <translation>TRUE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FALSCH</source>
        <translation>FALSE</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Das Blatt hat mehr als %1 Zeilen.</source>
        <translation>The sheet has more than %1 rows.</translation>
    </message>
    <message>
        <location filename="../exchange/TypeYaml.cpp" line="+82"/>
        <source>%1 ist kein Text</source>
        <translation>%1 is not text</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+77"/>
        <source>Es fehlt %1</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <location line="-63"/>
        <location line="+136"/>
        <source>%1 ist keine Liste</source>
        <translation>%1 is not a list</translation>
    </message>
    <message>
        <location line="-133"/>
        <source>%1 hat mehr als %2 Einträge</source>
        <translation>%1 has more than %2 entries</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, Eintrag %2</source>
        <translation>%1, entry %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: keine Zuordnung von Schlüsseln</source>
        <translation>%1: not a mapping of keys</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: mehr als %2 Schlüssel</source>
        <translation>%1: more than %2 keys</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <source>%1: es fehlt %2</source>
        <translation>%1: %2 is missing</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2 ist weder true noch false</source>
        <translation>%1: %2 is neither true nor false</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>%1 ist keine Zahl</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Höhe 0 HE (Wand- oder Fachgerät)</source>
        <translation>height 0 U (a wall-mounted or shelf device)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Höhe %1 HE</source>
        <translation>height %1 U</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Höhe %1 HE, höchstens %2</source>
        <translation>height %1 U, at most %2</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>%1 Ports, höchstens %2</source>
        <translation>%1 ports, at most %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Abgelehnt: %1</source>
        <translation>Refused: %1</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Datei größer als 1 MB</source>
        <translation>File larger than 1 MB</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keine YAML-Datei: kein UTF-8-Text</source>
        <translation>Not a YAML file: not UTF-8 text</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keine YAML-Datei: die Datei ist leer</source>
        <translation>Not a YAML file: the file is empty</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+72"/>
        <source>Keine YAML-Datei</source>
        <translation>Not a YAML file</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Keine YAML-Datei: Fehler in Zeile %1, Spalte %2</source>
        <translation>Not a YAML file: error in line %1, column %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Keine YAML-Datei: keine Typdefinition (Schlüssel wie &quot;model&quot; fehlen)</source>
        <translation>Not a YAML file: no type definition (keys such as &quot;model&quot; are missing)</translation>
    </message>
    <message>
        <location line="+53"/>
        <location line="+17"/>
        <source>Datei nicht lesbar</source>
        <translation>File not readable</translation>
    </message>
</context>
<context>
    <name>TExportText</name>
    <message>
        <location filename="../../tools/export/main.cpp" line="+44"/>
        <source>Aufruf: rackora-export STANDORT ZIEL [--width PX] [--labels ART [--sheet BOGEN] [--start N]]</source>
        <translation>Usage: rackora-export SITE TARGET [--width PX] [--labels KIND [--sheet SHEET] [--start N]]</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 oder %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>PX</source>
        <comment>value of --width</comment>
        <translation>PX</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breite jedes PNG-Bildes in Pixeln, %1 bis %2 (Vorgabe %3 = 300 dpi)</source>
        <translation>Width of each PNG image in pixels, %1 to %2 (default %3 = 300 dpi)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ART</source>
        <comment>value of --labels</comment>
        <translation>KIND</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etiketten statt Seiten: strips (Beschriftungsstreifen der Geräte), outlets (je Dose) oder cables (je Kabelende, mit QR-Code)</source>
        <translation>Labels instead of pages: strips (the label strips of the devices), outlets (one per outlet) or cables (one per cable end, with a QR code)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>BOGEN</source>
        <comment>value of --sheet</comment>
        <translation>SHEET</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Etikettenbogen nach Etikettengröße in mm: %1 (Vorgabe %2; nicht für strips)</source>
        <translation>Label sheet by label size in mm: %1 (default %2; not for strips)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>N</source>
        <comment>value of --start</comment>
        <translation>N</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Platz des ersten Etiketts auf dem ersten Bogen, zeilenweise gezählt (Vorgabe 1): für angebrochene Bögen</source>
        <translation>Position of the first label on the first sheet, counted row by row (default 1): for partly used sheets</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>

Schreibt jede Druckseite (A4 quer) eines Standorts als PNG-Bild in einen Ordner oder alle zusammen als ein PDF-Dokument, oder die Portliste aller Ports als Tabelle, oder mit --labels die Etiketten aller Ports.

Argumente:
  STANDORT  eine Standort-Datei (.kbsite) oder ein Datenordner: dann alle Standorte darin
  ZIEL      ein Ordner für die Bilder &lt;Standort&gt;_NN.png (wird bei Bedarf angelegt)
            oder eine Datei auf .pdf: alle Seiten in einem PDF-Dokument
            oder eine Datei auf .csv: die Portliste als CSV (UTF-8, Semikolon)
            oder eine Datei auf .xlsx: die Portliste als XLSX-Arbeitsmappe
            mit --labels eine Datei auf .pdf: die Etiketten auf A4-Etikettenbögen,
            die Streifen auf A4 quer mit Schnittmarken
            oder eine Datei auf .csv: die Etikettentexte für Etikettendrucker (UTF-8, Semikolon)

Optionen:
</source>
        <translation>

Writes every printed page (A4 landscape) of a site as a PNG image into a folder, or all of them together as one PDF document, or the port list of all ports as a table, or with --labels the labels of all ports.

Arguments:
  SITE    a site file (.kbsite) or a data folder: then all sites in it
  TARGET  a folder for the images &lt;site&gt;_NN.png (created when needed)
          or a file ending in .pdf: all pages in one PDF document
          or a file ending in .csv: the port list as CSV (UTF-8, semicolons)
          or a file ending in .xlsx: the port list as an XLSX workbook
          with --labels a file ending in .pdf: the labels on A4 label sheets,
          the strips on A4 landscape with cut marks
          or a file ending in .csv: the label texts for label printers (UTF-8, semicolons)

Options:
</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Nach %1 fehlt die Breite in Pixeln.</source>
        <translation>The width in pixels is missing after %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach %1 fehlt die Etikettenart.</source>
        <translation>The label kind is missing after %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach %1 fehlt der Etikettenbogen.</source>
        <translation>The label sheet is missing after %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach %1 fehlt der Platz des ersten Etiketts.</source>
        <translation>The position of the first label is missing after %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 gilt nur zusammen mit --labels.</source>
        <translation>%1 only applies together with --labels.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Unbekannte Etikettenart &quot;%1&quot;: erlaubt sind %2.</source>
        <translation>Unknown label kind &quot;%1&quot;: allowed are %2.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Unbekannter Etikettenbogen &quot;%1&quot;: erlaubt sind %2.</source>
        <translation>Unknown label sheet &quot;%1&quot;: allowed are %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Ungültiger Startplatz &quot;%1&quot;: Der Bogen %2 hat die Plätze 1 bis %3.</source>
        <translation>Invalid start position &quot;%1&quot;: the sheet %2 has the positions 1 to %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Etiketten werden in eine Datei auf .pdf oder .csv geschrieben, nicht nach &quot;%1&quot;.</source>
        <translation>Labels are written to a file ending in .pdf or .csv, not to &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Ungültige Breite &quot;%1&quot;: erlaubt sind %2 bis %3 Pixel.</source>
        <translation>Invalid width &quot;%1&quot;: allowed are %2 to %3 pixels.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Eingabe (Standort-Datei oder Datenordner) und Ziel werden benötigt.</source>
        <translation>An input (a site file or a data folder) and a target are needed.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Die Datei &quot;%1&quot; wurde nicht gefunden.</source>
        <translation>The file &quot;%1&quot; was not found.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Übersprungen: %1</source>
        <translation>Skipped: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Im Ordner &quot;%1&quot; gibt es keine Standort-Dateien.</source>
        <translation>There are no site files in the folder &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Der Zielordner &quot;%1&quot; konnte nicht angelegt werden.</source>
        <translation>The target folder &quot;%1&quot; could not be created.</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>%1 Seiten (%2 × %3 Pixel) nach &quot;%4&quot; geschrieben.</source>
        <translation>
            <numerusform>%1 page (%2 × %3 pixels) written to &quot;%4&quot;.</numerusform>
            <numerusform>%1 pages (%2 × %3 pixels) written to &quot;%4&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Es gibt keine druckbaren Seiten; es wurde nichts geschrieben.</source>
        <translation>There are no printable pages; nothing was written.</translation>
    </message>
    <message numerus="yes">
        <location line="+6"/>
        <source>%1 Seiten als PDF nach &quot;%2&quot; geschrieben.</source>
        <translation>
            <numerusform>%1 page written as PDF to &quot;%2&quot;.</numerusform>
            <numerusform>%1 pages written as PDF to &quot;%2&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>%1 Ports als %2 nach &quot;%3&quot; geschrieben.</source>
        <translation>
            <numerusform>%1 port written as %2 to &quot;%3&quot;.</numerusform>
            <numerusform>%1 ports written as %2 to &quot;%3&quot;.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Es gibt keine Etiketten; es wurde nichts geschrieben.</source>
        <translation>There are no labels; nothing was written.</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+21"/>
        <source>%1 auf %2 als PDF nach &quot;%3&quot; geschrieben.</source>
        <comment>labels on sheets</comment>
        <translation>%1 on %2 written as PDF to &quot;%3&quot;.</translation>
    </message>
    <message numerus="yes">
        <location line="-20"/>
        <source>%1 Streifen</source>
        <translation>
            <numerusform>%1 strip</numerusform>
            <numerusform>%1 strips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 Seiten</source>
        <translation>
            <numerusform>%1 page</numerusform>
            <numerusform>%1 pages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%1 Etiketten als CSV nach &quot;%2&quot; geschrieben.</source>
        <translation>
            <numerusform>%1 label written as CSV to &quot;%2&quot;.</numerusform>
            <numerusform>%1 labels written as CSV to &quot;%2&quot;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+8"/>
        <source>%1 Etiketten</source>
        <translation>
            <numerusform>%1 label</numerusform>
            <numerusform>%1 labels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1 Bögen</source>
        <translation>
            <numerusform>%1 sheet</numerusform>
            <numerusform>%1 sheets</numerusform>
        </translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+7"/>
        <location line="+43"/>
        <location line="+2"/>
        <location line="+5"/>
        <source>Export fehlgeschlagen: %1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Nicht genug Arbeitsspeicher.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unerwarteter Fehler: %1</source>
        <translation>Unexpected error: %1</translation>
    </message>
</context>
<context>
    <name>TModelText</name>
    <message>
        <location filename="../model/Text.cpp" line="+50"/>
        <source>Projekt</source>
        <translation>Project</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standort</source>
        <translation>Site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gebäude</source>
        <translation>Building</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Etage</source>
        <translation>Floor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Raum</source>
        <translation>Room</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Netzwerkschrank</source>
        <translation>Rack</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patchpanel</source>
        <translation>Patch panel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patchpanel Kupfer (RJ45)</source>
        <translation>Patch panel copper (RJ45)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Patchpanel LWL</source>
        <translation>Patch panel fiber</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Kabelmanagement</source>
        <translation>Cable management</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blindblende</source>
        <translation>Blank panel</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <source>Sonstiges</source>
        <translation>Other</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Kupfer</source>
        <translation>Copper</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LWL</source>
        <translation>Fiber</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kabelmgmt.</source>
        <translation>Cable mgmt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blende</source>
        <translation>Blank</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>LWL OM3</source>
        <translation>Fiber OM3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LWL OM4</source>
        <translation>Fiber OM4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LWL OS2</source>
        <translation>Fiber OS2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Grau</source>
        <translation>Gray</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blau</source>
        <translation>Blue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gelb</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grün</source>
        <translation>Green</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rot</source>
        <translation>Red</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weiß</source>
        <translation>White</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schwarz</source>
        <translation>Black</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Violett</source>
        <translation>Violet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Türkis</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>de_DE</source>
        <comment>locale of the texts</comment>
        <extracomment>The locale (language_COUNTRY) whose digit grouping and decimal point the texts use.</extracomment>
        <translation>en_US</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>dd.MM.yyyy</source>
        <comment>date format</comment>
        <extracomment>The date format of pages and messages (QDate::toString).</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>dd.MM.yyyy HH:mm</source>
        <comment>date and time format</comment>
        <extracomment>The format of a date with its time (QDateTime::toString).</extracomment>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <location filename="../model/DeviceTypes.cpp" line="+11"/>
        <source>%1  (%2, %3 HE)</source>
        <translation>%1  (%2, %3 U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1  (%2, %3 HE, %4 Ports)</source>
        <translation>%1  (%2, %3 U, %4 ports)</translation>
    </message>
    <message>
        <location filename="../model/Json.cpp" line="+83"/>
        <source>&quot;%1&quot; ist kein gültiger Ganzzahlwert.</source>
        <translation>&quot;%1&quot; is not a valid integer.</translation>
    </message>
    <message>
        <location filename="../model/Node.cpp" line="+244"/>
        <source>%1 (%2, %3 HE)</source>
        <translation>%1 (%2, %3 U)</translation>
    </message>
    <message>
        <location filename="../model/Ports.cpp" line="+258"/>
        <source>HE %1</source>
        <translation>U %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1: %2</source>
        <comment>units: device</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 (%3/%4 Ports)</source>
        <translation>%1: %2 (%3/%4 ports)</translation>
    </message>
    <message>
        <location filename="../model/Search.cpp" line="+91"/>
        <source>Gerät</source>
        <translation>Device</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bezeichnung</source>
        <translation>Label</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ziel / Dose</source>
        <translation>Destination / outlet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gegenstelle</source>
        <translation>Far end</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kabel</source>
        <translation>Cable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Farbe</source>
        <translation>Color</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>VLAN</source>
        <translation>VLAN</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>Bemerkung</source>
        <translation>Notes</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Verbunden mit</source>
        <translation>Connected to</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kürzel</source>
        <translation>Short name</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Adresse</source>
        <translation>Address</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Ansprechpartner</source>
        <translation>Contact</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kürzel / Ebene</source>
        <translation>Short name / level</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Raumnummer</source>
        <translation>Room number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hersteller / Typ</source>
        <translation>Manufacturer / type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standort im Raum</source>
        <translation>Location in the room</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>Gerätetyp</source>
        <translation>Device type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Hersteller</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <location filename="../model/Trace.cpp" line="+15"/>
        <source>%1 Port %2</source>
        <translation>%1 Port %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>zurück zu %1: Schleife, der Verlauf endet hier</source>
        <translation>back to %1: a loop, the path ends here</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Dose %1</source>
        <translation>Outlet %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Patchkabel</source>
        <translation>Patch cable</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Trunkkabel</source>
        <translation>Trunk cable</translation>
    </message>
</context>
<context>
    <name>TOptionText</name>
    <message>
        <location filename="../cli/OptionTable.cpp" line="+18"/>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeigt die Versionsnummer an.</source>
        <translation>Shows the version number.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Die Befehlszeile ist ungültig.</source>
        <translation>The command line is invalid.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unbekannte Option &quot;%1&quot;.</source>
        <translation>Unknown option &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>TPrintText</name>
    <message>
        <location filename="../print/uPrint.cpp" line="+60"/>
        <source>Seite %1 / %2</source>
        <translation>Page %1 / %2</translation>
    </message>
    <message>
        <location filename="../print/PageOutput.cpp" line="+24"/>
        <source>&quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation>&quot;%1&quot; could not be written: %2</translation>
    </message>
    <message>
        <location filename="../print/PngEncode.cpp" line="+59"/>
        <source>Die Seite konnte nicht als PNG-Bild kodiert werden.</source>
        <translation>The page could not be encoded as a PNG image.</translation>
    </message>
    <message>
        <location filename="../print/PageOutput.cpp" line="+145"/>
        <source>Das PDF-Dokument kann nicht angelegt werden.</source>
        <translation>The PDF document cannot be created.</translation>
    </message>
    <message>
        <location filename="../print/PageSource.cpp" line="+14"/>
        <source>Patchpanel</source>
        <comment>file name</comment>
        <translation>Patch panels</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Ein Seitenbild von %1 × %2 Pixeln konnte nicht angelegt werden.</source>
        <translation>A page image of %1 × %2 pixels could not be created.</translation>
    </message>
</context>
<context>
    <name>TSetNumberCommand</name>
    <message>
        <location filename="../commands/FieldCommands.cpp" line="+109"/>
        <source>%1 von %2 ändern</source>
        <translation>Change %1 of %2</translation>
    </message>
</context>
<context>
    <name>TSetPortTextCommand</name>
    <message>
        <location filename="../commands/PortCommands.cpp" line="+6"/>
        <source>%1 von Port %2 (%3) ändern</source>
        <translation>Change %1 of port %2 (%3)</translation>
    </message>
</context>
<context>
    <name>TSetTextCommand</name>
    <message>
        <location filename="../commands/FieldCommands.cpp" line="-27"/>
        <source>%1 von %2 ändern</source>
        <translation>Change %1 of %2</translation>
    </message>
</context>
<context>
    <name>TStorageText</name>
    <message>
        <location filename="../storage/FileErrorText.cpp" line="+19"/>
        <source>Zugriff verweigert</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vorgang nicht erlaubt</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datei oder Ordner nicht gefunden</source>
        <translation>File or folder not found</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kein Speicherplatz mehr auf dem Datenträger</source>
        <translation>No space left on the drive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speicherkontingent überschritten</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Datenträger ist schreibgeschützt</source>
        <translation>The drive is write-protected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das ist ein Ordner</source>
        <translation>This is a folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ein Teil des Pfads ist kein Ordner</source>
        <translation>A part of the path is not a folder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datei existiert bereits</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Ordner ist nicht leer</source>
        <translation>The folder is not empty</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Der Dateiname ist zu lang</source>
        <translation>The file name is too long</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zu viele geöffnete Dateien im System</source>
        <translation>Too many open files in the system</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zu viele geöffnete Dateien</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datei ist zu groß</source>
        <translation>The file is too large</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ein-/Ausgabefehler</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Die Datei wird gerade verwendet</source>
        <translation>The file is in use</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verschieben auf einen anderen Datenträger nicht möglich</source>
        <translation>Moving to another drive is not possible</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zu viele Ebenen symbolischer Verknüpfungen</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gerät nicht erreichbar</source>
        <translation>Device not reachable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Netzwerkfreigabe ist nicht mehr gültig</source>
        <translation>The network share is no longer valid</translation>
    </message>
    <message>
        <location filename="../storage/FileLimits.cpp" line="+10"/>
        <source>Ein Standort darf höchstens %1 Elemente enthalten.</source>
        <translation>A site may contain at most %1 elements.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ein Standort darf höchstens %1 Ports enthalten.</source>
        <translation>A site may contain at most %1 ports.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ein Standort darf höchstens %1 Gerätetypen enthalten.</source>
        <translation>A site may contain at most %1 device types.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Gerätetyp-Bibliothek darf höchstens %1 Gerätetypen enthalten.</source>
        <translation>The device type library may contain at most %1 device types.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Der Standort hat %1 Elemente, eine Standortdatei darf höchstens %2 enthalten.</source>
        <translation>The site has %1 elements; a site file may contain at most %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Standort hat %1 Ports, eine Standortdatei darf höchstens %2 enthalten.</source>
        <translation>The site has %1 ports; a site file may contain at most %2.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Die Gerätetyp-Bibliothek hat %1 Gerätetypen, die Bibliotheksdatei darf höchstens %2 enthalten.</source>
        <translation>The device type library has %1 device types; the library file may contain at most %2.</translation>
    </message>
    <message>
        <location filename="../storage/FolderLock.cpp" line="+36"/>
        <source>ein anderes Programm</source>
        <translation>another program</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rechner %1 (Prozess %2)</source>
        <translation>computer %1 (process %2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ein Programm auf %1</source>
        <translation>a program on %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Benutzer %1 auf %2</source>
        <translation>user %1 on %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>ein unbekanntes Programm (%1 ist keine gewöhnliche Sperrdatei)</source>
        <translation>an unknown program (%1 is not an ordinary lock file)</translation>
    </message>
    <message>
        <location filename="../storage/JsonText.cpp" line="+45"/>
        <location filename="../storage/JsonTextReader.cpp" line="+85"/>
        <source>%1 ist zu groß.</source>
        <translation>%1 is too large.</translation>
    </message>
    <message>
        <location filename="../storage/JsonTextReader.cpp" line="+97"/>
        <source>%1 ist zu groß: %2</source>
        <translation>%1 is too large: %2</translation>
    </message>
    <message>
        <location filename="../storage/JsonTextWriter.cpp" line="+105"/>
        <source>&quot;%1&quot; kann nicht gespeichert werden: Die Daten sind zu umfangreich (%2 Werte, höchstens %3 können gelesen werden).</source>
        <translation>&quot;%1&quot; cannot be saved: the data is too extensive (%2 values; at most %3 can be read).</translation>
    </message>
    <message>
        <location filename="../storage/ReadFailure.cpp" line="+7"/>
        <source>Nicht genug Arbeitsspeicher, um die Datei zu lesen.</source>
        <translation>Not enough memory to read the file.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datei kann nicht gelesen werden (%1).</source>
        <translation>The file cannot be read (%1).</translation>
    </message>
    <message>
        <location filename="../storage/SafeWrite.cpp" line="+88"/>
        <location filename="../storage/uWorkspace.cpp" line="+96"/>
        <source>Der Ordner &quot;%1&quot; kann nicht angelegt werden.</source>
        <translation>The folder &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; kann nicht gelöscht werden.</source>
        <translation>&quot;%1&quot; cannot be deleted.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; kann nicht nach &quot;%2&quot; umbenannt werden: %3</source>
        <translation>&quot;%1&quot; cannot be renamed to &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../storage/SafeWriteDevice.cpp" line="+18"/>
        <location filename="../storage/uSiteFile.cpp" line="+126"/>
        <location filename="../storage/uTypesFile.cpp" line="+49"/>
        <location filename="../storage/Zip.cpp" line="+236"/>
        <location line="+10"/>
        <source>&quot;%1&quot; kann nicht gespeichert werden: %2</source>
        <translation>&quot;%1&quot; cannot be saved: %2</translation>
    </message>
    <message>
        <location filename="../storage/uImportV1.cpp" line="+19"/>
        <source>&quot;%1&quot; kann nicht gelesen werden: %2</source>
        <translation>&quot;%1&quot; cannot be read: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datei ist keine Kabelbuch-Datei (Version 1).</source>
        <translation>The file is not a Kabelbuch file (version 1).</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; ist zu groß: %2</source>
        <translation>&quot;%1&quot; is too large: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Standort (übernommen)</source>
        <translation>Site (imported)</translation>
    </message>
    <message>
        <location filename="../storage/uSample.cpp" line="+40"/>
        <source>Büro E.%1 Dose %2</source>
        <translation>Office E.%1 outlet %2</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Büro E.%1</source>
        <translation>Office E.%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serverraum E.%1</source>
        <translation>Server room E.%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Flur</source>
        <translation>Hallway</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Hauptsitz</source>
        <translation>Headquarters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HS</source>
        <comment>short name of the sample site</comment>
        <translation>HQ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musterstraße 1, 12345 Musterstadt</source>
        <translation>1 Sample Street, Sampletown 12345</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>IT-Abteilung</source>
        <translation>IT department</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hauptgebäude</source>
        <translation>Main building</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Musterstraße 1</source>
        <translation>1 Sample Street</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Erdgeschoss</source>
        <translation>Ground floor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EG</source>
        <comment>short name of the ground floor</comment>
        <translation>GF</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serverraum</source>
        <translation>Server room</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Beispiel 800x1000</source>
        <translation>Example 800x1000</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1. Obergeschoss</source>
        <translation>Upper floor 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OG1</source>
        <comment>short name of the first upper floor</comment>
        <translation>UF1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Technik</source>
        <translation>Equipment room</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wandverteiler %1</source>
        <translation>Wall rack %1</translation>
    </message>
    <message>
        <location filename="../storage/uSiteFile.cpp" line="-83"/>
        <source>&quot;%1&quot; ist keine gültige Standort-Datei.</source>
        <translation>&quot;%1&quot; is not a valid site file.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; enthält keine Standortdaten.</source>
        <translation>&quot;%1&quot; contains no site data.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../storage/uTypesFile.cpp" line="-19"/>
        <source>Eintrag &quot;%1&quot; in &quot;%2&quot;</source>
        <translation>Entry &quot;%1&quot; in &quot;%2&quot;</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Standortdaten sind beschädigt.</source>
        <translation>The site data is damaged.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standortdaten fehlen.</source>
        <translation>The site data is missing.</translation>
    </message>
    <message>
        <location filename="../storage/uTypesFile.cpp" line="-7"/>
        <source>&quot;%1&quot; ist keine gültige Gerätetyp-Datei.</source>
        <translation>&quot;%1&quot; is not a valid device type file.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&quot;%1&quot; enthält beschädigte Gerätetypdaten.</source>
        <translation>&quot;%1&quot; contains damaged device type data.</translation>
    </message>
    <message>
        <location filename="../storage/uWorkspace.cpp" line="-36"/>
        <source>%1: Ältere Fassung des Standorts &quot;%2&quot; aus einem unterbrochenen Speichern, als &quot;%3&quot; beiseitegelegt.</source>
        <translation>%1: an older version of the site &quot;%2&quot; from an interrupted save, set aside as &quot;%3&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Standorte</source>
        <translation>Sites</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Der Ordner &quot;%1&quot; kann nicht gelesen werden.</source>
        <translation>The folder &quot;%1&quot; cannot be read.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>%1: Standort &quot;%2&quot;, %3 Verbindung(en)</source>
        <translation>%1: site &quot;%2&quot;, %3 connection(s)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>%1: Die beschädigte Datei wurde als &quot;%2&quot; aufbewahrt.</source>
        <translation>%1: the damaged file was kept as &quot;%2&quot;.</translation>
    </message>
    <message>
        <location line="+114"/>
        <source>Die alte Datei &quot;%1&quot; kann nicht gelöscht werden.</source>
        <translation>The old file &quot;%1&quot; cannot be deleted.</translation>
    </message>
    <message>
        <location filename="../storage/Zip.cpp" line="-220"/>
        <location line="+109"/>
        <source>Die Daten sind beschädigt (Prüfsumme falsch)</source>
        <translation>The data is damaged (wrong checksum)</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+1"/>
        <location line="+104"/>
        <source>Die Daten sind beschädigt</source>
        <translation>The data is damaged</translation>
    </message>
    <message>
        <location line="-103"/>
        <source>Das ZIP-Archiv ist beschädigt</source>
        <translation>The ZIP archive is damaged</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datei ist kein ZIP-Archiv</source>
        <translation>The file is not a ZIP archive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datei endet zu früh</source>
        <translation>The file ends too early</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nicht genug Arbeitsspeicher</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Das Komprimierungsverfahren wird nicht unterstützt</source>
        <translation>The compression method is not supported</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Die Datei ist verschlüsselt</source>
        <translation>The file is encrypted</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mehrteilige ZIP-Archive werden nicht unterstützt</source>
        <translation>Multi-part ZIP archives are not supported</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Lesefehler</source>
        <translation>Read error</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Schreibfehler</source>
        <translation>Write error</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die temporäre Datei kann nicht angelegt werden</source>
        <translation>The temporary file cannot be created</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die temporäre Datei kann nicht umbenannt werden</source>
        <translation>The temporary file cannot be renamed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datei kann nicht abgeschlossen werden</source>
        <translation>The file cannot be closed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Die Datei kann nicht geöffnet werden</source>
        <translation>The file cannot be opened</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Fehler beim Verarbeiten des ZIP-Archivs (%1)</source>
        <translation>Error processing the ZIP archive (%1)</translation>
    </message>
    <message>
        <location line="+118"/>
        <source>&quot;%1&quot; ist beschädigt: Eintrag &quot;%2&quot; kann nicht gelesen werden (%3).</source>
        <translation>&quot;%1&quot; is damaged: the entry &quot;%2&quot; cannot be read (%3).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; ist beschädigt: Eintrag &quot;%2&quot; ist zu groß.</source>
        <translation>&quot;%1&quot; is damaged: the entry &quot;%2&quot; is too large.</translation>
    </message>
    <message>
        <location line="-70"/>
        <location line="+14"/>
        <location line="+2"/>
        <location line="+90"/>
        <location line="+1"/>
        <source>Größe stimmt nicht</source>
        <translation>Size mismatch</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>&quot;%1&quot; kann nicht gespeichert werden: Die Daten wären größer als die %2 MB, die eine Datei höchstens enthalten darf (ein einzelnes Bild höchstens %3 MB). Tipp: Grundrisse und Frontbilder mit weniger Pixeln oder als JPG laden.</source>
        <translation>&quot;%1&quot; cannot be saved: the data would be larger than the %2 MB a file may contain at most (a single image at most %3 MB). Tip: load floor plans and front images with fewer pixels or as JPG.</translation>
    </message>
</context>
</TS>
