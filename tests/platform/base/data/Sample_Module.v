module sample; endmodule
