#pragma once
// Printing on paper and the print preview: the widget side of printing, kept apart from the page
// list and rendering in uPrint.h so that rackora-export needs no widgets. Filled when printing
// arrives.
