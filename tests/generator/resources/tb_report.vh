// Ends a self-checking test bench: the runner passes it only on a line PASS
// and no line with FAIL.
task finish_test;
    input integer errors;
    begin
        if (errors == 0)
            $display("PASS");
        else
            $display("FAIL: %0d errors", errors);
        $finish;
    end
endtask
