<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_CA">
<context>
    <name>AssemblyDocument</name>
    <message>
        <source>Phone: %1</source>
        <translation>Tél. : %1</translation>
    </message>
    <message>
        <source>Field Assembly Bill Of Materials:</source>
        <translation>Nomenclature pour assemblage sur place :</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projet :</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Emplacement :</translation>
    </message>
    <message>
        <source>Catalog:</source>
        <translation>N° de catalogue :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Fonction :</translation>
    </message>
    <message>
        <source>Pre-Assembled Catalog:</source>
        <translation>N° de catalogue préassemblé :</translation>
    </message>
    <message>
        <source>** Factory Assembly Not Available **</source>
        <translation>** Assemblage en usine non disponible **</translation>
    </message>
    <message>
        <source>DIN System Enclosure, Small, Horizontal Rails</source>
        <translation>Boîtier de système DIN, petit, rails horizontaux</translation>
    </message>
    <message>
        <source>DIN System Enclosure, Small, Vertical Rails</source>
        <translation>Boîtier de système DIN, petit, rails verticaux</translation>
    </message>
    <message>
        <source>DIN System Enclosure, Medium, Horizontal Rails</source>
        <translation>Boîtier de système DIN, moyen, rails horizontaux</translation>
    </message>
    <message>
        <source>DIN System Enclosure, Medium, Vertical Rails</source>
        <translation>Boîtier de système DIN, moyen, rails verticaux</translation>
    </message>
    <message>
        <source>DIN System Enclosure, 2-RU Shelf unit, Horizontal Rails</source>
        <translation>Boîtier de système DIN, tablette 2U, rails horizontaux</translation>
    </message>
    <message>
        <source>DIN System Enclosure, Large, Vertical Rails</source>
        <translation>Boîtier de système DIN, grand, rails verticaux</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>The numbers to check; standard input when it is - or not given.</source>
        <translation>Les numéros à vérifier; l’entrée standard si c’est - ou s’il est omis.</translation>
    </message>
    <message>
        <source>text (the default) or json.</source>
        <translation>text (par défaut) ou json.</translation>
    </message>
    <message>
        <source>The factory access code: an ARINS number then gives the insert&apos;s factory bill of materials, as in the window&apos;s factory mode.</source>
        <translation>Le code d’accès usine : un numéro ARINS donne alors la nomenclature d’usine du module, comme le mode usine de la fenêtre.</translation>
    </message>
    <message>
        <source>Catalog numbers (ARSA, ARWSK, ARINS), each one argument; - reads them from standard input, one per line, as check does.</source>
        <translation>Numéros de catalogue (ARSA, ARWSK, ARINS), un argument chacun; - les lit sur l’entrée standard, un par ligne, comme check.</translation>
    </message>
    <message>
        <source>text (the default), csv or json.</source>
        <translation>text (par défaut), csv ou json.</translation>
    </message>
    <message>
        <source>One consolidated list with quantities.</source>
        <translation>Une seule liste consolidée avec les quantités.</translation>
    </message>
    <message>
        <source>A catalog number (ARSA, ARWSK, ARINS), one argument.</source>
        <translation>Un numéro de catalogue (ARSA, ARWSK, ARINS), un seul argument.</translation>
    </message>
    <message>
        <source>The PDF file to write.</source>
        <translation>Le fichier PDF à écrire.</translation>
    </message>
    <message>
        <source>Exports every assembly a wizard file lists as its numbered assembly file (.asa) into a folder, named as the window&apos;s Wizard Save names them; files of those names are replaced. Prints the path of each file written.
Exit code: 0 written, 2 a usage or file error.</source>
        <translation>Exporte chaque assemblage que liste un fichier d’assistant en fichier d’assemblage numéroté (.asa) dans un dossier, nommé comme le fait Enregistrer dans l’onglet Assistant; les fichiers de ces noms sont remplacés. Affiche le chemin de chaque fichier écrit.
Code de sortie : 0 écrit, 2 une erreur d’utilisation ou de fichier.</translation>
    </message>
    <message>
        <source>The folder the assembly files go to.</source>
        <translation>Le dossier où vont les fichiers d’assemblage.</translation>
    </message>
    <message>
        <source>Print the consolidated bill of materials.</source>
        <translation>Afficher la nomenclature consolidée.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>La commande à exécuter.</translation>
    </message>
    <message>
        <source>Prints the bill of materials of each catalog number as the window builds it, one part per line with its quantity; with --merge one list of all parts, equal parts summed. A number whose supplies are loaded over capacity is named with its load on standard error, and its bill printed.
Exit code: 0 done, 1 a number is not valid, 2 a usage error.</source>
        <translation>Affiche la nomenclature de chaque numéro de catalogue telle que la fenêtre la construit, une pièce par ligne avec sa quantité; avec --merge, une seule liste de toutes les pièces, les pièces identiques additionnées. Un numéro dont les blocs d’alimentation sont en surcharge est nommé avec sa charge sur la sortie d’erreur, et sa nomenclature est affichée.
Code de sortie : 0 terminé, 1 un numéro non valide, 2 une erreur d’utilisation.</translation>
    </message>
    <message>
        <source>A list of &quot;quantity, catalog number&quot; rows (text or CSV) to write as the order file -o names, as Import Lines does; nothing is written when a row is refused.</source>
        <translation>Une liste de rangées « quantité, numéro de catalogue » (texte ou CSV) à écrire dans le fichier de commande que nomme -o, comme le fait Importer des lignes; rien n’est écrit si une rangée est refusée.</translation>
    </message>
    <message>
        <source>The order file --import writes.</source>
        <translation>Le fichier de commande qu’écrit --import.</translation>
    </message>
    <message>
        <source>Ardenic Brindamar, the configurator of Ardenic assemblies.
Without arguments, or with a file, it opens its window. With a command it runs without a window:
  check [FILE|-]                 checks catalog numbers, one per line
  bom NUMBER...|-                prints their bills of materials
  pdf NUMBER -o FILE             writes the document as a PDF file
  pdf --file ASSEMBLY.asa -o FILE
  wizard FILE.asaw --export DIR  exports the wizard&apos;s assemblies as files
  order FILE.asao --bom [--format csv|json] [--pdf FILE]
                                 an order&apos;s bill of materials and printout
  order --import LIST -o ORDER.asao
                                 a list of quantities and numbers as an order
Each command has its own --help.</source>
        <translation>Ardenic Brindamar, le configurateur des assemblages Ardenic.
Sans argument, ou avec un fichier, il ouvre sa fenêtre. Avec une commande, il s’exécute sans fenêtre :
  check [FILE|-]                 vérifie des numéros de catalogue, un par ligne
  bom NUMBER...|-                affiche leurs nomenclatures
  pdf NUMBER -o FILE             écrit le document en fichier PDF
  pdf --file ASSEMBLY.asa -o FILE
  wizard FILE.asaw --export DIR  exporte les assemblages de l’assistant en fichiers
  order FILE.asao --bom [--format csv|json] [--pdf FILE]
                                 la nomenclature et l’impression d’une commande
  order --import LIST -o ORDER.asao
                                 une liste de quantités et de numéros en commande
Chaque commande a sa propre aide (--help).</translation>
    </message>
    <message>
        <source>Checks catalog numbers (ARSA, ARWSK, ARINS), one per line; blank lines and lines starting with # are skipped. Prints for each number its line, OK and the number as the configurator builds it; its line, WARNING, the number and why what it orders needs a look (supplies over capacity); or its line, ERROR and the message the window shows. The answers come in input order as the lines are read.
Exit code: 0 all OK, 1 some not valid or with a warning, 2 a usage or file error.</source>
        <translation>Vérifie des numéros de catalogue (ARSA, ARWSK, ARINS), un par ligne; les lignes vides et celles qui commencent par # sont sautées. Affiche pour chaque numéro sa ligne, OK et le numéro tel que le configurateur le construit; sa ligne, WARNING, le numéro et ce qui mérite un examen dans ce qu’il commande (blocs d’alimentation en surcharge); ou sa ligne, ERROR et le message que montre la fenêtre (en anglais, pour les scripts). Les réponses suivent l’ordre des lignes lues.
Code de sortie : 0 tout est OK, 1 certains non valides ou avec un avertissement, 2 une erreur d’utilisation ou de fichier.</translation>
    </message>
    <message>
        <source>How many threads check numbers at once (default: one per core).</source>
        <translation>Le nombre de fils d’exécution qui vérifient des numéros à la fois (par défaut : un par cœur).</translation>
    </message>
    <message>
        <source>Writes the document of a catalog number, or of an assembly file, as a PDF file, as the window&apos;s Print (PDF) writes it.
Exit code: 0 written, 1 the number is not valid or the file names parts that are not in the catalogs or do not fit, 2 a usage or file error.</source>
        <translation>Écrit le document d’un numéro de catalogue, ou d’un fichier d’assemblage, en fichier PDF, comme le fait Imprimer (PDF) dans la fenêtre.
Code de sortie : 0 écrit, 1 le numéro n’est pas valide ou le fichier nomme des pièces absentes des catalogues ou qui n’entrent pas, 2 une erreur d’utilisation ou de fichier.</translation>
    </message>
    <message>
        <source>An assembly file (.asa) instead of a number; - reads it from standard input.</source>
        <translation>Un fichier d’assemblage (.asa) au lieu d’un numéro; - le lit sur l’entrée standard.</translation>
    </message>
    <message>
        <source>The wizard file; standard input when it is -.</source>
        <translation>Le fichier d’assistant; l’entrée standard si c’est -.</translation>
    </message>
    <message>
        <source>Reads an order file (.asao) as the window&apos;s Open Order reads it. --bom prints the order&apos;s consolidated bill of materials, as Copy Order BOM (text, tab-separated) or Export Order BOM (csv) give it, or as JSON with each line&apos;s own bill; --pdf writes the order as Print Order (PDF) does. --import LIST -o ORDER.asao writes a list of &quot;quantity, catalog number&quot; rows as an order file, each refused row named on standard error.
Exit code: 0 done, 1 a line names parts that are not in the catalogs or do not fit, or a row of the list is refused, 2 a usage or file error.</source>
        <translation>Lit un fichier de commande (.asao) comme le fait Ouvrir une commande dans la fenêtre. --bom affiche la nomenclature consolidée de la commande, comme la donnent Copier la nomenclature de la commande (texte séparé par des tabulations) ou Exporter la nomenclature de la commande (csv), ou en JSON avec la nomenclature de chaque ligne; --pdf écrit la commande comme Imprimer la commande (PDF). --import LIST -o ORDER.asao écrit une liste de rangées « quantité, numéro de catalogue » en fichier de commande, chaque rangée refusée nommée sur la sortie d’erreur.
Code de sortie : 0 terminé, 1 une ligne nomme des pièces absentes des catalogues ou qui n’entrent pas, ou une rangée de la liste est refusée, 2 une erreur d’utilisation ou de fichier.</translation>
    </message>
    <message>
        <source>The order file; standard input when it is -.</source>
        <translation>Le fichier de commande; l’entrée standard si c’est -.</translation>
    </message>
</context>
<context>
    <name>ConfigurationDecoder</name>
    <message>
        <source>Unknown codes left out: %1.</source>
        <translation>Codes inconnus omis : %1.</translation>
    </message>
    <message>
        <source>Assembly Error</source>
        <translation>Erreur d’assemblage</translation>
    </message>
    <message>
        <source>Insert Color Warning</source>
        <translation>Avertissement sur la couleur des modules</translation>
    </message>
    <message>
        <source>Some inserts selected are only available in Black</source>
        <translation>Certains modules choisis ne sont offerts qu’en noir</translation>
    </message>
    <message>
        <source>No valid assembly catalog detected.</source>
        <translation>Aucun numéro de catalogue d’assemblage valide détecté.</translation>
    </message>
    <message>
        <source>Not enough rail space for all components.</source>
        <translation>L’espace sur les rails ne suffit pas pour tous les composants.</translation>
    </message>
    <message>
        <source>No valid Wall Station Kit catalog detected.</source>
        <translation>Aucun numéro de catalogue de trousse de poste mural valide détecté.</translation>
    </message>
    <message>
        <source>Insert Catalog Error</source>
        <translation>Erreur de catalogue de module</translation>
    </message>
    <message>
        <source>No valid insert catalog detected.</source>
        <translation>Aucun numéro de catalogue de module valide détecté.</translation>
    </message>
</context>
<context>
    <name>ConfigurationFiles</name>
    <message>
        <source>Do you want to save the changes to this configuration?</source>
        <translation>Voulez-vous enregistrer les modifications de cette configuration?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to &quot;%1&quot;?</source>
        <translation>Voulez-vous enregistrer les modifications de « %1 »?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Save configuration</source>
        <translation>Enregistrer la configuration</translation>
    </message>
    <message>
        <source>Ardenic System Assembly files (*.asa)</source>
        <translation>Fichiers d’assemblage Ardenic System (*.asa)</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>The configuration file &quot;%1&quot; could not be written.</source>
        <translation>Le fichier de configuration « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Open Wizard or Assembly File</source>
        <translation>Ouvrir un fichier d’assistant ou d’assemblage</translation>
    </message>
    <message>
        <source>Ardenic System Assembly files (*.asa *.asaw)</source>
        <translation>Fichiers d’assemblage Ardenic System (*.asa *.asaw)</translation>
    </message>
    <message>
        <source>Ardenic Brindamar configuration file could not be read.</source>
        <translation>Le fichier de configuration Ardenic Brindamar n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Choose Export Folder</source>
        <translation>Choisir le dossier d’exportation</translation>
    </message>
    <message>
        <source>The export folder &quot;%1&quot; already holds &quot;%2&quot;. Replace it?</source>
        <translation>Le dossier d’exportation « %1 » contient déjà « %2 ». Le remplacer?</translation>
    </message>
    <message numerus="yes">
        <source>The export folder &quot;%1&quot; already holds &quot;%2&quot; and %n more of the files to be exported. Replace them all?</source>
        <translation>
            <numerusform>Le dossier d’exportation « %1 » contient déjà « %2 » et %n autre des fichiers à exporter. Les remplacer tous?</numerusform>
            <numerusform>Le dossier d’exportation « %1 » contient déjà « %2 » et %n autres des fichiers à exporter. Les remplacer tous?</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace Files</source>
        <translation>Remplacer les fichiers</translation>
    </message>
    <message>
        <source>Exporting the assemblies...</source>
        <translation>Exportation des assemblages…</translation>
    </message>
    <message>
        <source>The assembly file &quot;%1&quot; could not be written.</source>
        <translation>Le fichier d’assemblage « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message numerus="yes">
        <source>The assembly file &quot;%1&quot; and %n more could not be written.</source>
        <translation>
            <numerusform>Le fichier d’assemblage « %1 » et %n autre n’ont pas pu être écrits.</numerusform>
            <numerusform>Le fichier d’assemblage « %1 » et %n autres n’ont pas pu être écrits.</numerusform>
        </translation>
    </message>
    <message>
        <source>Save Wizard configuration</source>
        <translation>Enregistrer la configuration de l’assistant</translation>
    </message>
    <message>
        <source>Ardenic System Assembly Wizard files (*.asaw)</source>
        <translation>Fichiers d’assistant d’assemblage Ardenic System (*.asaw)</translation>
    </message>
    <message>
        <source>The wizard file &quot;%1&quot; could not be written.</source>
        <translation>Le fichier d’assistant « %1 » n’a pas pu être écrit.</translation>
    </message>
</context>
<context>
    <name>DocumentOutput</name>
    <message>
        <source>Save PDF printout</source>
        <translation>Enregistrer l’impression PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf*)</source>
        <translation>Fichiers PDF (*.pdf*)</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written.</source>
        <translation>Le fichier PDF « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Erreur d’impression</translation>
    </message>
    <message>
        <source>The document could not be printed.</source>
        <translation>Le document n’a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Export Bill of Materials</source>
        <translation>Exporter la nomenclature</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The bill of materials file &quot;%1&quot; could not be written.</source>
        <translation>Le fichier de nomenclature « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Clipboard Set</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Bill of Materials table copied to clipboard.</source>
        <translation>Tableau de la nomenclature copié dans le presse-papiers.</translation>
    </message>
</context>
<context>
    <name>DocumentPane</name>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>The temporary file &quot;%1&quot; could not be written; the temporary folder may be full. The document is still shown and printed.</source>
        <translation>Le fichier temporaire « %1 » n’a pas pu être écrit; le dossier temporaire est peut-être plein. Le document est tout de même affiché et imprimé.</translation>
    </message>
</context>
<context>
    <name>DocumentPrinter</name>
    <message>
        <source>Printed %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 de %2</translation>
    </message>
</context>
<context>
    <name>EnclosureModel</name>
    <message>
        <source>%1 in</source>
        <translation>%1 po</translation>
    </message>
    <message>
        <source>%1, DIN-mount supplies need a supply rail</source>
        <translation>%1, les blocs d’alimentation sur rail DIN exigent un rail d’alimentation</translation>
    </message>
    <message>
        <source>%1, only two desktop supplies on the shelf</source>
        <translation>%1, au plus deux blocs d’alimentation de table sur la tablette</translation>
    </message>
    <message>
        <source>%1, desktop supplies only on the shelf</source>
        <translation>%1, blocs d’alimentation de table sur la tablette seulement</translation>
    </message>
    <message>
        <source>%1, only one supply on this rail kind</source>
        <translation>%1, un seul bloc d’alimentation sur ce type de rail</translation>
    </message>
    <message>
        <source>needs %1, %2 left on the supply rail</source>
        <translation>exige %1, il reste %2 sur le rail d’alimentation</translation>
    </message>
    <message>
        <source>needs %1, %2 left on rail %3</source>
        <translation>exige %1, il reste %2 sur le rail %3</translation>
    </message>
    <message>
        <source>Image for sizing purposes only.</source>
        <translation>Image à des fins de dimensionnement seulement.</translation>
    </message>
    <message>
        <source>Factory assembly not available for large enclosure.</source>
        <translation>Assemblage en usine non disponible pour le grand boîtier.</translation>
    </message>
    <message>
        <source>Factory assembly not available for rack mount DIN shelf.</source>
        <translation>Assemblage en usine non disponible pour la tablette DIN pour bâti.</translation>
    </message>
</context>
<context>
    <name>EnclosurePage</name>
    <message>
        <source>No Factory Assembly</source>
        <translation>Aucun assemblage en usine</translation>
    </message>
    <message>
        <source>Power supply %1</source>
        <translation>Bloc d’alimentation %1</translation>
    </message>
    <message>
        <source>Rail %1, position %2</source>
        <translation>Rail %1, position %2</translation>
    </message>
    <message>
        <source>Door top, position %1</source>
        <translation>Porte, haut, position %1</translation>
    </message>
    <message>
        <source>Door bottom, position %1</source>
        <translation>Porte, bas, position %1</translation>
    </message>
</context>
<context>
    <name>FormOrder</name>
    <message>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Bill of Materials of the Order</source>
        <translation>Nomenclature de la commande</translation>
    </message>
    <message>
        <source>Pro&amp;ject:</source>
        <translation>Pro&amp;jet :</translation>
    </message>
    <message>
        <source>Order project</source>
        <translation>Projet de la commande</translation>
    </message>
    <message>
        <source>Order lines</source>
        <translation>Lignes de la commande</translation>
    </message>
    <message>
        <source>Bill of materials of the order</source>
        <translation>Nomenclature de la commande</translation>
    </message>
    <message>
        <source>Quantity is %1 to %2</source>
        <translation>La quantité va de %1 à %2</translation>
    </message>
    <message>
        <source>1 line needs attention</source>
        <translation>1 ligne demande votre attention</translation>
    </message>
    <message>
        <source>%1 lines need attention</source>
        <translation>%1 lignes demandent votre attention</translation>
    </message>
    <message>
        <source>%1[*] - Order</source>
        <translation>%1[*] - Commande</translation>
    </message>
    <message>
        <source>No line on show</source>
        <translation>Aucune ligne affichée</translation>
    </message>
    <message>
        <source>Showing line %1</source>
        <translation>Ligne %1 affichée</translation>
    </message>
</context>
<context>
    <name>FormSerialConverter</name>
    <message>
        <source>Serial Number Converter</source>
        <translation>Convertisseur de n° de série</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>&amp;Serial Number:</source>
        <translation>N° de &amp;série :</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Convert the serial number</source>
        <translation>Convertir le numéro de série</translation>
    </message>
    <message>
        <source>Copy the serial number</source>
        <translation>Copier le numéro de série</translation>
    </message>
    <message>
        <source>&amp;IP Address:</source>
        <translation>Adresse &amp;IP :</translation>
    </message>
    <message>
        <source>IP address, byte %1</source>
        <translation>Adresse IP, octet %1</translation>
    </message>
    <message>
        <source>Convert the IP address</source>
        <translation>Convertir l’adresse IP</translation>
    </message>
    <message>
        <source>Copy the IP address</source>
        <translation>Copier l’adresse IP</translation>
    </message>
    <message>
        <source>&amp;MAC Address:</source>
        <translation>Adresse &amp;MAC :</translation>
    </message>
    <message>
        <source>MAC address, byte %1</source>
        <translation>Adresse MAC, octet %1</translation>
    </message>
    <message>
        <source>Convert the MAC address</source>
        <translation>Convertir l’adresse MAC</translation>
    </message>
    <message>
        <source>Copy the MAC address</source>
        <translation>Copier l’adresse MAC</translation>
    </message>
</context>
<context>
    <name>ListSearch</name>
    <message numerus="yes">
        <source>Search: %1 (%2 of %n entries)</source>
        <translation>
            <numerusform>Recherche : %1 (%2 sur %n entrée)</numerusform>
            <numerusform>Recherche : %1 (%2 sur %n entrées)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; names an insert that is not in the catalog.</source>
        <translation>La ligne %1 du fichier de commande « %2 » désigne un module qui ne figure pas au catalogue.</translation>
    </message>
    <message>
        <source>Ardenic Brindamar configuration file could not be read.</source>
        <translation>Le fichier de configuration Ardenic Brindamar n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Valid Wizard configuration file not found!</source>
        <translation>Aucun fichier de configuration d’assistant valide trouvé!</translation>
    </message>
    <message>
        <source>&amp;About Brindamar...</source>
        <translation>À &amp;propos de Brindamar…</translation>
    </message>
    <message>
        <source>Brindamar legal information</source>
        <translation>Renseignements juridiques sur Brindamar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Picture...</source>
        <translation>&amp;Image…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Are you sure you want to clear all entries?</source>
        <translation>Voulez-vous vraiment effacer toutes les entrées?</translation>
    </message>
    <message>
        <source>Clipboard Set</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Catalog Number copied to clipboard.</source>
        <translation>Numéro de catalogue copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Enclosure Mode</source>
        <translation>Mode boîtier</translation>
    </message>
    <message>
        <source>Changes made to Wizard will erase current Enclosure settings!</source>
        <translation>Les modifications apportées à l’assistant effaceront les réglages actuels du boîtier!</translation>
    </message>
    <message>
        <source>Bill of Materials catalog numbers copied to clipboard.</source>
        <translation>Numéros de catalogue de la nomenclature copiés dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Version %1  %2</source>
        <translation>Version %1, compilée le %2</translation>
    </message>
    <message>
        <source>Ardenic Brindamar also uses the following software:</source>
        <translation>Ardenic Brindamar utilise aussi les logiciels suivants :</translation>
    </message>
    <message>
        <source>Qt is available from &lt;a href=&apos;https://www.qt.io&apos;&gt;www.qt.io&lt;/a&gt; and is licensed under the terms and conditions of the &lt;a href=&apos;https://www.gnu.org/licenses/lgpl-3.0.html&apos;&gt;GNU Lesser General Public License v.3&lt;/a&gt;.&lt;br&gt;</source>
        <translation>Qt est offert à &lt;a href=&apos;https://www.qt.io&apos;&gt;www.qt.io&lt;/a&gt; et est distribué selon les modalités de la licence &lt;a href=&apos;https://www.gnu.org/licenses/lgpl-3.0.html&apos;&gt;GNU Lesser General Public License v.3&lt;/a&gt;.&lt;br&gt;</translation>
    </message>
    <message>
        <source>About Ardenic Brindamar</source>
        <translation>À propos d’Ardenic Brindamar</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>There is no picture to show yet: configure an enclosure, a wall station or a wallplate first.</source>
        <translation>Il n’y a pas encore d’image à afficher : configurez d’abord un boîtier, un poste mural ou une plaque murale.</translation>
    </message>
    <message>
        <source>Factory Mode</source>
        <translation>Mode usine</translation>
    </message>
    <message>
        <source>Factory mode enabled for ARINS Bill of Materials.<byte value="xd"/>
Use &apos;From Catalog&apos; text and function to convert<byte value="xd"/>
insert catalog to factory Bill of Materials.</source>
        <translation>Mode usine activé pour la nomenclature ARINS.<byte value="xd"/>
Utilisez le champ et le bouton « Décoder » pour convertir<byte value="xd"/>
un numéro de catalogue de module en nomenclature d’usine.</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>Normal mode restored.</source>
        <translation>Mode normal rétabli.</translation>
    </message>
    <message>
        <source>Assembly Error</source>
        <translation>Erreur d’assemblage</translation>
    </message>
    <message>
        <source>No valid assembly catalog detected.</source>
        <translation>Aucun numéro de catalogue d’assemblage valide détecté.</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>DIN Enclosures file could not be read.</source>
        <translation>Le fichier des boîtiers DIN n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>DIN Power Supplies file could not be read.</source>
        <translation>Le fichier des blocs d’alimentation DIN n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>DIN Components file could not be read.</source>
        <translation>Le fichier des composants DIN n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Door Components file could not be read.</source>
        <translation>Le fichier des composants de porte n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Station Components file could not be read.</source>
        <translation>Le fichier des composants de poste n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Insert Metal Components file could not be read.</source>
        <translation>Le fichier des pièces métalliques de module n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Insert Connector Components file could not be read.</source>
        <translation>Le fichier des connecteurs de module n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Insert Assembly Components file could not be read.</source>
        <translation>Le fichier des pièces d’assemblage de module n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Wallplate Components file could not be read.</source>
        <translation>Le fichier des composants de plaque murale n’a pas pu être lu.</translation>
    </message>
    <message>
        <source>Modular Insert Master List file could not be read.</source>
        <translation>La liste maîtresse des modules de connecteur n’a pas pu être lue.</translation>
    </message>
    <message>
        <source>Insert Catalog Error</source>
        <translation>Erreur de catalogue de module</translation>
    </message>
    <message>
        <source>No valid insert catalog detected.</source>
        <translation>Aucun numéro de catalogue de module valide détecté.</translation>
    </message>
    <message>
        <source>Ardenic Brindamar</source>
        <translation>Ardenic Brindamar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Paste the full nomenclature from the &quot;Create Submittal Spec Sheet&quot; tool on the website here</source>
        <translation>Collez ici la désignation complète obtenue avec l’outil « Créer une fiche technique de soumission » du site Web</translation>
    </message>
    <message>
        <source>From Catalog</source>
        <translation>Décoder</translation>
    </message>
    <message>
        <source>Serial Number Converter</source>
        <translation>Convertisseur de n° de série</translation>
    </message>
    <message>
        <source>Copy Catalog</source>
        <translation>Copier le numéro</translation>
    </message>
    <message>
        <source>Copy BOM</source>
        <translation>Copier la nomenclature</translation>
    </message>
    <message>
        <source>Print (PDF)</source>
        <translation>Imprimer (PDF)</translation>
    </message>
    <message>
        <source>Enclosure</source>
        <translation>Boîtier</translation>
    </message>
    <message>
        <source>Wall Station</source>
        <translation>Poste mural</translation>
    </message>
    <message>
        <source>Data Receptacles</source>
        <translation>Prises de données</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Rails</source>
        <translation>Rails</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Porte</translation>
    </message>
    <message>
        <source>Space Remaining:</source>
        <translation>Espace restant :</translation>
    </message>
    <message>
        <source>Faceplate</source>
        <translation>Plaque</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Ethernet Switches</source>
        <translation>Commutateurs Ethernet</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>1Gb (SFP)</source>
        <translation>1 Gb (SFP)</translation>
    </message>
    <message>
        <source>10Gb (SFP+)</source>
        <translation>10 Gb (SFP+)</translation>
    </message>
    <message>
        <source>Controls</source>
        <translation>Dispositifs de commande</translation>
    </message>
    <message>
        <source>Network DMX (Ardenic Veltro, etc.)</source>
        <translation>DMX sur réseau (Ardenic Veltro, etc.)</translation>
    </message>
    <message>
        <source>DMX Distribution</source>
        <translation>Distribution DMX</translation>
    </message>
    <message>
        <source>(per Universe)</source>
        <translation>(par univers)</translation>
    </message>
    <message>
        <source>Interface Options</source>
        <translation>Options d’interface</translation>
    </message>
    <message>
        <source>(Network Fade Processor)</source>
        <translation>(processeur de fondus en réseau)</translation>
    </message>
    <message>
        <source>(0-10VDC, etc.)</source>
        <translation>(0-10 V c.c., etc.)</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>(Click to display assembly)</source>
        <translation>(Cliquez pour afficher l’assemblage)</translation>
    </message>
    <message>
        <source>Build Assemblies (Hidden)</source>
        <translation>Construire les assemblages (masqué)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Export Bill of Materials…</source>
        <translation>E&amp;xporter la nomenclature…</translation>
    </message>
    <message>
        <source>&amp;Print (PDF)…</source>
        <translation>&amp;Imprimer (PDF)…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Copy &amp;Catalog</source>
        <translation>Copier le n° de &amp;catalogue</translation>
    </message>
    <message>
        <source>Copy &amp;BOM</source>
        <translation>Copier la &amp;nomenclature</translation>
    </message>
    <message>
        <source>Copy BOM as &amp;Table</source>
        <translation>Copier la nomenclature en &amp;tableau</translation>
    </message>
    <message>
        <source>Ardenic Brindamar  **FACTORY MODE**</source>
        <translation>Ardenic Brindamar  **MODE USINE**</translation>
    </message>
    <message>
        <source>Wizard Configuration File</source>
        <translation>Fichier de configuration de l’assistant</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Pro&amp;ject:</source>
        <translation>Pro&amp;jet :</translation>
    </message>
    <message>
        <source>E&amp;nclosure</source>
        <translation>&amp;Boîtier</translation>
    </message>
    <message>
        <source>Power &amp;Supply</source>
        <translation>A&amp;limentation</translation>
    </message>
    <message>
        <source>Rail &amp;1</source>
        <translation>Rail &amp;1</translation>
    </message>
    <message>
        <source>Rail &amp;2</source>
        <translation>Rail &amp;2</translation>
    </message>
    <message>
        <source>Rail &amp;3</source>
        <translation>Rail &amp;3</translation>
    </message>
    <message>
        <source>&amp;Top</source>
        <translation>&amp;Haut</translation>
    </message>
    <message>
        <source>&amp;Bottom</source>
        <translation>Ba&amp;s</translation>
    </message>
    <message>
        <source>Face&amp;plate</source>
        <translation>&amp;Plaque</translation>
    </message>
    <message>
        <source>&amp;Color</source>
        <translation>Co&amp;uleur</translation>
    </message>
    <message>
        <source>&amp;Inserts</source>
        <translation>&amp;Modules</translation>
    </message>
    <message>
        <source>Catalo&amp;g:                                 (Top) Front Type, Back Type:  (Bottom) Front Type, Back Type:</source>
        <translation>&amp;N° de catalogue :                        (Haut) Type avant/arrière :   (Bas) Type avant/arrière :</translation>
    </message>
    <message>
        <source>F&amp;unction:</source>
        <translation>Fonc&amp;tion :</translation>
    </message>
    <message>
        <source>PoE Port&amp;s:</source>
        <translation>&amp;Ports PoE :</translation>
    </message>
    <message>
        <source>RJ45 Patch &amp;Blocks:</source>
        <translation>Blocs de brassage RJ4&amp;5 :</translation>
    </message>
    <message>
        <source>&amp;1G Minimum Ports:</source>
        <translation>Ports &amp;1G au minimum :</translation>
    </message>
    <message>
        <source>Fiber Opti&amp;c Modules:</source>
        <translation>Modules à fi&amp;bre optique :</translation>
    </message>
    <message>
        <source>Mar&amp;quel Channels:</source>
        <translation>&amp;Canaux Marquel :</translation>
    </message>
    <message>
        <source>tOrve&amp;x Tavlo:</source>
        <translation>&amp;tOrvex Tavlo :</translation>
    </message>
    <message>
        <source>&amp;Kestrane Clock:</source>
        <translation>Horloge &amp;Kestrane :</translation>
    </message>
    <message>
        <source>Kestrane 4&amp;85:</source>
        <translation>Kestrane &amp;485 :</translation>
    </message>
    <message>
        <source>Contact Clos&amp;ures:</source>
        <translation>F&amp;ermetures de contact :</translation>
    </message>
    <message>
        <source>HXB 48&amp;5:</source>
        <translation>&amp;HXB 485 :</translation>
    </message>
    <message>
        <source>Contact Closu&amp;res:</source>
        <translation>Fer&amp;metures de contact :</translation>
    </message>
    <message>
        <source>&amp;Input DMX Ports:</source>
        <translation>Port&amp;s DMX d’entrée :</translation>
    </message>
    <message>
        <source>Output D&amp;MX Ports:</source>
        <translation>Ports DMX de so&amp;rtie :</translation>
    </message>
    <message>
        <source>E1.&amp;20 RDM Compliant:</source>
        <translation>Conforme à E1.&amp;20 RDM :</translation>
    </message>
    <message>
        <source>Merge / Priorit&amp;y:</source>
        <translation>F&amp;usion / priorité :</translation>
    </message>
    <message>
        <source>DMX U&amp;niverses:</source>
        <translation>Uni&amp;vers DMX :</translation>
    </message>
    <message>
        <source>&amp;Data Runs:</source>
        <translation>&amp;Lignes de données :</translation>
    </message>
    <message>
        <source>&amp;ASCII Text / UDP DMX Ports:</source>
        <translation>Ports te&amp;xte ASCII / DMX UDP :</translation>
    </message>
    <message>
        <source>Analog In&amp;puts:</source>
        <translation>Entrées a&amp;nalogiques :</translation>
    </message>
    <message>
        <source>Analog Ou&amp;tputs:</source>
        <translation>Sorties analogi&amp;ques :</translation>
    </message>
    <message>
        <source>Contact C&amp;losures:</source>
        <translation>Fermetures &amp;de contact :</translation>
    </message>
    <message>
        <source>DC Dimmin&amp;g Circuits:</source>
        <translation>Circuits de &amp;gradation c.c. :</translation>
    </message>
    <message>
        <source>Catalog number</source>
        <translation>Numéro de catalogue</translation>
    </message>
    <message>
        <source>Project location</source>
        <translation>Emplacement du projet</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Wizard assemblies</source>
        <translation>Assemblages de l’assistant</translation>
    </message>
    <message>
        <source>Wizard assemblies total</source>
        <translation>Nombre d’assemblages de l’assistant</translation>
    </message>
    <message>
        <source>Enclosure type</source>
        <translation>Type de boîtier</translation>
    </message>
    <message>
        <source>Space remaining on the supply rail</source>
        <translation>Espace restant sur le rail d’alimentation</translation>
    </message>
    <message>
        <source>Power supply %1</source>
        <translation>Bloc d’alimentation %1</translation>
    </message>
    <message>
        <source>Space remaining on rail %1</source>
        <translation>Espace restant sur le rail %1</translation>
    </message>
    <message>
        <source>Rail %1, position %2</source>
        <translation>Rail %1, position %2</translation>
    </message>
    <message>
        <source>Door top, position %1</source>
        <translation>Porte, haut, position %1</translation>
    </message>
    <message>
        <source>Door bottom, position %1</source>
        <translation>Porte, bas, position %1</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>Module %1</translation>
    </message>
    <message>
        <source>Function label %1</source>
        <translation>Étiquette de fonction %1</translation>
    </message>
    <message>
        <source>Kestrane 485 contact closures</source>
        <translation>Fermetures de contact Kestrane 485</translation>
    </message>
    <message>
        <source>HXB 485 contact closures</source>
        <translation>Fermetures de contact HXB 485</translation>
    </message>
    <message>
        <source>Interface contact closures</source>
        <translation>Fermetures de contact d’interface</translation>
    </message>
    <message>
        <source>No fiber optic modules</source>
        <translation>Aucun module à fibre optique</translation>
    </message>
    <message>
        <source>1Gb (SFP) fiber optic modules</source>
        <translation>Modules à fibre optique 1 Gb (SFP)</translation>
    </message>
    <message>
        <source>10Gb (SFP+) fiber optic modules</source>
        <translation>Modules à fibre optique 10 Gb (SFP+)</translation>
    </message>
    <message>
        <source>DC dimming capacity</source>
        <translation>Capacité de gradation c.c.</translation>
    </message>
    <message>
        <source>Find &amp;Part…</source>
        <translation>Trouver une &amp;pièce…</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Im&amp;primer…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>&amp;Aperçu avant impression…</translation>
    </message>
    <message>
        <source>Page Set&amp;up…</source>
        <translation>&amp;Mise en page…</translation>
    </message>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; has the catalog number &quot;%3&quot; and no assembly file, and the number cannot be decoded: %4</source>
        <translation>La ligne %1 du fichier de commande « %2 » porte le numéro de catalogue « %3 » sans fichier d’assemblage, et ce numéro ne peut pas être décodé : %4</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Ouvrir %1</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is not an Ardenic Brindamar assembly, wizard or order file.</source>
        <translation>Le fichier « %1 » n’est pas un fichier d’assemblage, d’assistant ou de commande Ardenic Brindamar.</translation>
    </message>
    <message>
        <source>Show Line %1</source>
        <translation>Afficher la ligne %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ordinary file.</source>
        <translation>« %1 » n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; cannot be restored whole. %3</source>
        <translation>La ligne %1 du fichier de commande « %2 » ne peut pas être rétablie en entier. %3</translation>
    </message>
    <message>
        <source>Unknown parts left out: %1.</source>
        <translation>Pièces inconnues omises : %1.</translation>
    </message>
    <message>
        <source>Not enough rail space for all components.</source>
        <translation>L’espace sur les rails ne suffit pas pour tous les composants.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Omis : %1.</translation>
    </message>
</context>
<context>
    <name>ModularInsert</name>
    <message>
        <source>Modular Insert</source>
        <translation>Module de connecteur</translation>
    </message>
    <message>
        <source>Catalog:</source>
        <translation>N° de catalogue :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>MSRP USD$:</source>
        <translation>PDSF ($ US) :</translation>
    </message>
    <message>
        <source>MSRP CAD$:</source>
        <translation>PDSF ($ CA) :</translation>
    </message>
    <message>
        <source>Bill of Materials:</source>
        <translation>Nomenclature :</translation>
    </message>
    <message>
        <source>Item ID:</source>
        <translation>N° d’article :</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Quantity          Per:</source>
        <translation>Quantité par unité :</translation>
    </message>
</context>
<context>
    <name>Order</name>
    <message>
        <source>1 component</source>
        <translation>1 composant</translation>
    </message>
    <message>
        <source>%1 components</source>
        <translation>%1 composants</translation>
    </message>
    <message>
        <source>1 door component</source>
        <translation>1 composant de porte</translation>
    </message>
    <message>
        <source>%1 door components</source>
        <translation>%1 composants de porte</translation>
    </message>
    <message>
        <source>1 insert</source>
        <translation>1 module</translation>
    </message>
    <message>
        <source>%1 inserts</source>
        <translation>%1 modules</translation>
    </message>
    <message>
        <source>1 local</source>
        <translation>1 module local</translation>
    </message>
    <message>
        <source>%1 locals</source>
        <translation>%1 modules locaux</translation>
    </message>
    <message>
        <source>Enclosure assembly, %1, %2</source>
        <translation>Assemblage de boîtier, %1, %2</translation>
    </message>
    <message>
        <source>Enclosure, %1, %2 (sizing only)</source>
        <translation>Boîtier, %1, %2 (dimensionnement seulement)</translation>
    </message>
    <message>
        <source>blank</source>
        <translation>vierge</translation>
    </message>
    <message>
        <source>Wallplate, %1-gang, %2: %3</source>
        <translation>Plaque murale, %1 él., %2 : %3</translation>
    </message>
    <message>
        <source>Wall station kit, %1-gang, %2: %3 master</source>
        <translation>Trousse de poste mural, %1 él., %2 : %3 maître</translation>
    </message>
    <message>
        <source>Enclosure assembly, %1, %2: %3</source>
        <translation>Assemblage de boîtier, %1, %2 : %3</translation>
    </message>
    <message>
        <source>Enclosure, %1, %2 (sizing only): %3</source>
        <translation>Boîtier, %1, %2 (dimensionnement seulement) : %3</translation>
    </message>
</context>
<context>
    <name>OrderDocument</name>
    <message>
        <source>Order</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Project:</source>
        <translation>Projet :</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Catalog Number</source>
        <translation>N° de catalogue</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Bill of Materials of the Order</source>
        <translation>Nomenclature de la commande</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>N° de pièce</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>1 line needs attention</source>
        <translation>1 ligne demande votre attention</translation>
    </message>
    <message>
        <source>%1 lines need attention</source>
        <translation>%1 lignes demandent votre attention</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
</context>
<context>
    <name>OrderFile</name>
    <message>
        <source>The order file &quot;%1&quot; is too large to be an order.</source>
        <translation>Le fichier de commande « %1 » est trop volumineux pour être une commande.</translation>
    </message>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; is not an order line.</source>
        <translation>La ligne %1 du fichier de commande « %2 » n’est pas une ligne de commande.</translation>
    </message>
    <message>
        <source>The order file &quot;%1&quot; could not be read: it is not a JSON document.</source>
        <translation>Le fichier de commande « %1 » n’a pas pu être lu : ce n’est pas un document JSON.</translation>
    </message>
    <message>
        <source>The order file &quot;%1&quot; could not be read: it is not an Ardenic Brindamar order.</source>
        <translation>Le fichier de commande « %1 » n’a pas pu être lu : ce n’est pas une commande Ardenic Brindamar.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>The order file &quot;%1&quot; has %2 lines; an order holds at most %3.</source>
        <translation>Le fichier de commande « %1 » compte %2 lignes; une commande en compte au plus %3.</translation>
    </message>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; has a quantity that is not a whole number from %3 to %4.</source>
        <translation>La ligne %1 du fichier de commande « %2 » a une quantité qui n’est pas un nombre entier de %3 à %4.</translation>
    </message>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; holds an assembly file that could not be read.</source>
        <translation>La ligne %1 du fichier de commande « %2 » contient un fichier d’assemblage illisible.</translation>
    </message>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; names a catalog number that is not the one of its assembly file.</source>
        <translation>La ligne %1 du fichier de commande « %2 » indique un numéro de catalogue qui n’est pas celui de son fichier d’assemblage.</translation>
    </message>
    <message>
        <source>The order file &quot;%1&quot; could not be opened.</source>
        <translation>Le fichier de commande « %1 » n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; holds neither a catalog number nor an assembly file.</source>
        <translation>La ligne %1 du fichier de commande « %2 » ne contient ni numéro de catalogue ni fichier d’assemblage.</translation>
    </message>
    <message>
        <source>The order file &quot;%1&quot; has version %2; this program reads versions %3 to %4.</source>
        <translation>Le fichier de commande « %1 » est de version %2; ce programme lit les versions %3 à %4.</translation>
    </message>
    <message>
        <source>Line %1 of the order file &quot;%2&quot; has a reference that is not one line of at most %3 characters.</source>
        <translation>La ligne %1 du fichier de commande « %2 » a une référence qui n’est pas une seule ligne d’au plus %3 caractères.</translation>
    </message>
    <message>
        <source>The order file &quot;%1&quot; is not an ordinary file.</source>
        <translation>Le fichier de commande « %1 » n’est pas un fichier ordinaire.</translation>
    </message>
</context>
<context>
    <name>OrderImport</name>
    <message>
        <source>It is not a quantity and a catalog number.</source>
        <translation>Ce n’est pas une quantité suivie d’un numéro de catalogue.</translation>
    </message>
    <message>
        <source>It has no quantity.</source>
        <translation>Elle n’a pas de quantité.</translation>
    </message>
    <message>
        <source>It has no catalog number.</source>
        <translation>Elle n’a pas de numéro de catalogue.</translation>
    </message>
    <message>
        <source>The quantity is not a whole number from %1 to %2.</source>
        <translation>La quantité n’est pas un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>Row %1: %2</source>
        <translation>Rangée %1 : %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
</context>
<context>
    <name>OrderLink</name>
    <message>
        <source>Add All to Order</source>
        <translation>Tout ajouter à la commande</translation>
    </message>
    <message>
        <source>Add to Order</source>
        <translation>Ajouter à la commande</translation>
    </message>
    <message>
        <source>There is no configuration to add to the order.</source>
        <translation>Il n’y a aucune configuration à ajouter à la commande.</translation>
    </message>
    <message>
        <source>No line was added. These rows were refused:</source>
        <translation>Aucune ligne n’a été ajoutée. Ces rangées ont été refusées :</translation>
    </message>
    <message>
        <source>Update Line</source>
        <translation>Mettre à jour la ligne</translation>
    </message>
    <message>
        <source>There is no configuration to put into the line.</source>
        <translation>Il n’y a aucune configuration à placer dans la ligne.</translation>
    </message>
</context>
<context>
    <name>OrderMenu</name>
    <message>
        <source>&amp;Order</source>
        <translation>C&amp;ommande</translation>
    </message>
    <message>
        <source>&amp;Add to Order</source>
        <translation>&amp;Ajouter à la commande</translation>
    </message>
    <message>
        <source>&amp;Update Line</source>
        <translation>&amp;Mettre à jour la ligne</translation>
    </message>
    <message>
        <source>&amp;Remove Line</source>
        <translation>&amp;Supprimer la ligne</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Déplacer vers le &amp;haut</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Déplacer vers le &amp;bas</translation>
    </message>
    <message>
        <source>&amp;Print Order (PDF)...</source>
        <translation>&amp;Imprimer la commande (PDF)…</translation>
    </message>
    <message>
        <source>&amp;Copy Order BOM</source>
        <translation>&amp;Copier la nomenclature de la commande</translation>
    </message>
    <message>
        <source>&amp;Export Order BOM (CSV)...</source>
        <translation>E&amp;xporter la nomenclature de la commande (CSV)…</translation>
    </message>
    <message>
        <source>S&amp;how Order</source>
        <translation>A&amp;fficher la commande</translation>
    </message>
    <message>
        <source>Save Order</source>
        <translation>Enregistrer la commande</translation>
    </message>
    <message>
        <source>Ardenic System Order files (*.asao)</source>
        <translation>Fichiers de commande Ardenic System (*.asao)</translation>
    </message>
    <message>
        <source>File Error</source>
        <translation>Erreur de fichier</translation>
    </message>
    <message>
        <source>The order file &quot;%1&quot; could not be written.</source>
        <translation>Le fichier de commande « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Open Order</source>
        <translation>Ouvrir une commande</translation>
    </message>
    <message>
        <source>Save Order PDF printout</source>
        <translation>Enregistrer l’impression PDF de la commande</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written.</source>
        <translation>Le fichier PDF « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Clipboard Set</source>
        <translation>Copié dans le presse-papiers</translation>
    </message>
    <message>
        <source>Order Bill of Materials copied to clipboard.</source>
        <translation>Nomenclature de la commande copiée dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Export Order BOM</source>
        <translation>Exporter la nomenclature de la commande</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The CSV file &quot;%1&quot; could not be written.</source>
        <translation>Le fichier CSV « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Print O&amp;rder...</source>
        <translation>Imp&amp;rimer la commande…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Aperç&amp;u avant impression…</translation>
    </message>
    <message>
        <source>Print Error</source>
        <translation>Erreur d’impression</translation>
    </message>
    <message>
        <source>The order could not be printed.</source>
        <translation>La commande n’a pas pu être imprimée.</translation>
    </message>
    <message>
        <source>Printing the order...</source>
        <translation>Impression de la commande…</translation>
    </message>
    <message>
        <source>&amp;Import Lines...</source>
        <translation>&amp;Importer des lignes…</translation>
    </message>
    <message>
        <source>Paste &amp;Lines</source>
        <translation>Co&amp;ller des lignes</translation>
    </message>
    <message>
        <source>Import Lines</source>
        <translation>Importer des lignes</translation>
    </message>
    <message>
        <source>Lists of quantities and catalog numbers (*.csv *.txt *.tsv);;All files (*)</source>
        <translation>Listes de quantités et de numéros de catalogue (*.csv *.txt *.tsv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; could not be read: Brindamar reads ordinary files of up to 4 MB.</source>
        <translation>Le fichier « %1 » n’a pas pu être lu : Brindamar lit les fichiers ordinaires d’au plus 4 Mo.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; holds no catalog number.</source>
        <translation>Le fichier « %1 » ne contient aucun numéro de catalogue.</translation>
    </message>
    <message>
        <source>Paste Lines</source>
        <translation>Coller des lignes</translation>
    </message>
    <message>
        <source>The clipboard holds no catalog number.</source>
        <translation>Le presse-papiers ne contient aucun numéro de catalogue.</translation>
    </message>
    <message>
        <source>&amp;New Order</source>
        <translation>&amp;Nouvelle commande</translation>
    </message>
    <message>
        <source>&amp;Open Order…</source>
        <translation>&amp;Ouvrir une commande…</translation>
    </message>
    <message>
        <source>&amp;Save Order</source>
        <translation>&amp;Enregistrer la commande</translation>
    </message>
    <message>
        <source>Save Order &amp;As…</source>
        <translation>Enregistrer la commande &amp;sous…</translation>
    </message>
    <message>
        <source>Do you want to save the changes to this order?</source>
        <translation>Voulez-vous enregistrer les modifications de cette commande?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to the order &quot;%1&quot;?</source>
        <translation>Voulez-vous enregistrer les modifications de la commande « %1 »?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>New Order</source>
        <translation>Nouvelle commande</translation>
    </message>
    <message>
        <source>Save Order As</source>
        <translation>Enregistrer la commande sous</translation>
    </message>
</context>
<context>
    <name>OrderModel</name>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Catalog Number</source>
        <translation>N° de catalogue</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Edit Project</source>
        <translation>Modifier le projet</translation>
    </message>
    <message>
        <source>Add Line %1</source>
        <translation>Ajouter la ligne %1</translation>
    </message>
    <message>
        <source>Add %1 Lines</source>
        <translation>Ajouter %1 lignes</translation>
    </message>
    <message>
        <source>Update Line %1</source>
        <translation>Mettre à jour la ligne %1</translation>
    </message>
    <message>
        <source>Remove Line %1</source>
        <translation>Supprimer la ligne %1</translation>
    </message>
    <message>
        <source>Remove %1 Lines</source>
        <translation>Supprimer %1 lignes</translation>
    </message>
    <message>
        <source>Move Line %1 Up</source>
        <translation>Monter la ligne %1</translation>
    </message>
    <message>
        <source>Move Line %1 Down</source>
        <translation>Descendre la ligne %1</translation>
    </message>
    <message>
        <source>Change Quantity of Line %1</source>
        <translation>Modifier la quantité de la ligne %1</translation>
    </message>
    <message>
        <source>Edit Reference of Line %1</source>
        <translation>Modifier la référence de la ligne %1</translation>
    </message>
    <message>
        <source>Edit Note of Line %1</source>
        <translation>Modifier la note de la ligne %1</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>N° de pièce</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
</context>
<context>
    <name>PartFinder</name>
    <message>
        <source>Find a part by its number or description</source>
        <translation>Trouver une pièce par son numéro ou sa description</translation>
    </message>
    <message>
        <source>not offered in %1</source>
        <translation>non offerte (%1)</translation>
    </message>
    <message>
        <source>does not fit: %1</source>
        <translation>n’entre pas : %1</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>No position on show takes parts yet.</source>
        <translation>Aucune position affichée ne prend encore de pièces.</translation>
    </message>
    <message>
        <source>Type words of a part&apos;s number or description.</source>
        <translation>Tapez des mots du numéro ou de la description d’une pièce.</translation>
    </message>
    <message>
        <source>1 part found; Return puts it in its place.</source>
        <translation>1 pièce trouvée; Entrée la place à sa position.</translation>
    </message>
    <message numerus="yes">
        <source>%n parts found; Return puts the highlighted one in its place.</source>
        <translation>
            <numerusform>%n pièce trouvée; Entrée place celle en surbrillance à sa position.</numerusform>
            <numerusform>%n pièces trouvées; Entrée place celle en surbrillance à sa position.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureViewer</name>
    <message>
        <source>Picture, %1 %</source>
        <translation>Image, %1 %</translation>
    </message>
</context>
<context>
    <name>PowerLoad</name>
    <message>
        <source>%1 W</source>
        <translation>%1 W</translation>
    </message>
    <message>
        <source>Load %1 of %2, over capacity</source>
        <translation>Charge de %1 sur %2, capacité dépassée</translation>
    </message>
    <message>
        <source>Load %1 of %2</source>
        <translation>Charge de %1 sur %2</translation>
    </message>
    <message>
        <source>Load %1 of %2, %3 %, over capacity</source>
        <translation>Charge de %1 sur %2, %3 %, capacité dépassée</translation>
    </message>
    <message>
        <source>Load %1 of %2, %3 %</source>
        <translation>Charge de %1 sur %2, %3 %</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Afficher l’aide, y compris les options propres à Qt.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Replace All</source>
        <translation>Tout remplacer</translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 existe déjà.
Voulez-vous le remplacer?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RailSpace</name>
    <message>
        <source>%1&quot;</source>
        <translation>%1″</translation>
    </message>
</context>
<context>
    <name>RecentMenu</name>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Effacer la liste</translation>
    </message>
</context>
<context>
    <name>StationModel</name>
    <message>
        <source>Wall Station Kit</source>
        <translation>Trousse de poste mural</translation>
    </message>
    <message>
        <source>Catalog:</source>
        <translation>N° de catalogue :</translation>
    </message>
</context>
<context>
    <name>StationPage</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Stainless Steel</source>
        <translation>Acier inoxydable</translation>
    </message>
    <message>
        <source>Insert %1</source>
        <translation>Module %1</translation>
    </message>
</context>
<context>
    <name>UndoHistory</name>
    <message>
        <source>Choose Enclosure</source>
        <translation>Choisir le boîtier</translation>
    </message>
    <message>
        <source>Choose Supply %1</source>
        <translation>Choisir le bloc d’alimentation %1</translation>
    </message>
    <message>
        <source>Choose Rail %1 Position %2</source>
        <translation>Choisir le rail %1, position %2</translation>
    </message>
    <message>
        <source>Choose Door Top %1</source>
        <translation>Choisir la porte, haut, position %1</translation>
    </message>
    <message>
        <source>Choose Door Bottom %1</source>
        <translation>Choisir la porte, bas, position %1</translation>
    </message>
    <message>
        <source>Choose Faceplate</source>
        <translation>Choisir la plaque</translation>
    </message>
    <message>
        <source>Choose Color</source>
        <translation>Choisir la couleur</translation>
    </message>
    <message>
        <source>Choose Insert %1</source>
        <translation>Choisir le module %1</translation>
    </message>
    <message>
        <source>Edit Function %1</source>
        <translation>Modifier la fonction %1</translation>
    </message>
    <message>
        <source>Edit Project</source>
        <translation>Modifier le projet</translation>
    </message>
    <message>
        <source>From Catalog</source>
        <translation>Décoder</translation>
    </message>
    <message>
        <source>Enclosure Mode</source>
        <translation>Mode boîtier</translation>
    </message>
    <message>
        <source>Wall Station Mode</source>
        <translation>Mode poste mural</translation>
    </message>
    <message>
        <source>Data Receptacles Mode</source>
        <translation>Mode prises de données</translation>
    </message>
    <message>
        <source>Insert Mode</source>
        <translation>Mode module</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Show Wizard Assembly</source>
        <translation>Afficher l’assemblage de l’assistant</translation>
    </message>
    <message>
        <source>Change Wizard Input</source>
        <translation>Modifier une entrée de l’assistant</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
</context>
<context>
    <name>WizardPage</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Capacity: 4 Amps</source>
        <translation>Capacité : 4 A</translation>
    </message>
    <message>
        <source>Capacity: 6 Amps</source>
        <translation>Capacité : 6 A</translation>
    </message>
</context>
</TS>
